#pragma once

#include "core/elements/traps/TrapStateFactory.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>
#include <functional>
#include <map>

namespace Zaro {

class TrapManager;

// The client's reader of trap states: the state record is chosen by the kind id of the map
// trap with the received number. Each trap kind registers the reader of its record; kinds
// whose traps carry no state are refused.
class RawTrapStateFactory : public TrapStateFactory {
public:
    using StateReader =
        std::function<std::unique_ptr<InteractiveMapElementState>(Zavediduver::ByteReader&)>;

    // Registers the readers of every trap kind built so far.
    explicit RawTrapStateFactory(TrapManager& traps);

    // Throws std::runtime_error "invalid trap number" for a number no map trap has, and
    // "Invalid trapID" (logged) for a kind whose traps send no state.
    using TrapStateFactory::Create;
    std::unique_ptr<InteractiveMapElementState> Create(unsigned int trapNumber,
                                                       Zavediduver::ByteReader& bytes) override;

    // Reads the states of the kinds first to last, both included; a later row replaces an
    // earlier one for the same kind.
    void AddKinds(uint32_t firstKind, uint32_t lastKind, const StateReader& reader);

private:
    TrapManager& m_traps;
    std::map<uint32_t, StateReader> m_readers;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
