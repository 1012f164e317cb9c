#pragma once

#include "core/elements/states/IMEStates.h"
#include "core/elements/traps/TrapStateFactory.h"
#include "core/session/snapshots/NumberedElementStateFactory.h"

#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace Zaro::Testing {

// The smallest stand-in for a world's trap or element state reader: it knows some numbers
// and reads a two-byte on/off record for each; any other number is refused with the text
// the world's own reader uses.
template <typename Interface> class KnownNumbers : public Interface {
public:
    KnownNumbers(std::set<uint32_t> numbers, std::string refusal)
        : m_numbers(std::move(numbers)), m_refusal(std::move(refusal)) {}

    using Interface::Create;
    std::unique_ptr<InteractiveMapElementState> Create(unsigned int number,
                                                       Zavediduver::ByteReader& bytes) override {
        if (!m_numbers.contains(number)) {
            throw std::runtime_error(m_refusal);
        }
        return OnOffState::Deserialize(bytes);
    }

private:
    std::set<uint32_t> m_numbers;
    std::string m_refusal;
};

inline KnownNumbers<TrapStateFactory> KnownTraps(std::set<uint32_t> numbers) {
    return {std::move(numbers), "invalid trap number"};
}

inline KnownNumbers<NumberedElementStateFactory> KnownElements(std::set<uint32_t> numbers) {
    return {std::move(numbers), "No such element number"};
}

inline std::unique_ptr<InteractiveMapElementState> OnOff(EOnOffState value, uint8_t hidden = 0) {
    auto state = std::make_unique<OnOffState>();
    state->state = value;
    state->hidden = hidden;
    return state;
}

} // namespace Zaro::Testing
