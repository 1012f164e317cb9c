#pragma once

#include "core/elements/states/InteractiveMapElementState.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zaro {

// The phases of a race; the values travel in the map state.
enum class ERaceModeState : uint8_t {
    WaitingForStart = 0,
    CountdownThree = 1,
    CountdownTwo = 2,
    CountdownOne = 3,
    Racing = 4,
    Finished = 5,
};

// The state of a race as its HUD shows it: the phase and the ranking, leader first.
class RaceModeState : public InteractiveMapElementState {
public:
    // Hidden flag, state byte and the u32 ranking count.
    static constexpr uint32_t FixedSize = 6;

    static std::unique_ptr<RaceModeState> Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override {
        return FixedSize + 4 * static_cast<uint32_t>(rankings.size());
    }

    bool operator==(const InteractiveMapElementState& other) const override;
    bool operator!=(const InteractiveMapElementState& other) const override;
    std::unique_ptr<InteractiveMapElementState> Clone() const override;

    ERaceModeState state = ERaceModeState::WaitingForStart;
    std::vector<uint32_t> rankings; // client ids, leader first
};

} // namespace Zaro
