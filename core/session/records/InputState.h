#pragma once

#include "core/session/records/InputData.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Iterables.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// The inputs of one client stamped with one input tick of that client.
class InputState : public Zavediduver::Serializable {
public:
    // Client id, input tick and the u32 input count.
    static constexpr uint32_t FixedSize = 12;

    InputState() = default;
    InputState(uint32_t clientId, uint32_t inputTick, std::vector<InputData> inputs)
        : clientId(clientId), inputTick(inputTick), inputs(std::move(inputs)) {}

    static InputState Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override {
        return FixedSize + InputData::Size * static_cast<uint32_t>(inputs.size());
    }

    bool operator==(const InputState& other) const {
        return clientId == other.clientId && inputTick == other.inputTick && inputs == other.inputs;
    }

    uint32_t clientId = 0;
    uint32_t inputTick = 0;
    std::vector<InputData> inputs;
};

} // namespace Zaro

template <> struct Zavediduver::MinReadSize<Zaro::InputState> {
    static constexpr std::size_t kValue = Zaro::InputState::FixedSize;
};
