#pragma once

#include "core/elements/states/InteractiveMapElementState.h"

#include <cstdint>
#include <memory>

namespace Zaro {

// The state of an elevator pad: whether the lift is at the pad, and who used it last.
class ElevatorPadState : public InteractiveMapElementState {
public:
    static constexpr uint32_t NoUser = 0xFFFFFFFF;

    static std::unique_ptr<ElevatorPadState> Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return InteractiveMapElementState::GetReadSize() + 5; }

    bool operator==(const InteractiveMapElementState& other) const override;
    bool operator!=(const InteractiveMapElementState& other) const override;
    std::unique_ptr<InteractiveMapElementState> Clone() const override;

    uint8_t landed = 0;     // 1: the lift is at the pad
    uint32_t user = NoUser; // client id of the unit that used the pad last
};

} // namespace Zaro
