#pragma once

#include "core/elements/states/InteractiveMapElementState.h"
#include "foundation/geometry/Point.h"

#include <cstdint>
#include <memory>

namespace Zaro {

// The states of a boss arm. Values above 5 are set only from outside (scripted animations of
// the arm) and mean something only to the presentation.
enum class EFollowHitTrapState : uint8_t {
    Reset = 0,
    Waiting = 1,
    Following = 2,
    Descending = 3,
    Down = 4,
    Struck = 5,
};

// A boss arm's state: 6 bytes on the wire, hidden, state and the arm's point key (map units: a
// cell times 64 while resting, a unit's position while following).
class FollowHitTrapState : public InteractiveMapElementState {
public:
    static std::unique_ptr<FollowHitTrapState> Deserialize(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 6; }

    bool operator==(const InteractiveMapElementState& other) const override;
    bool operator!=(const InteractiveMapElementState& other) const override;
    std::unique_ptr<InteractiveMapElementState> Clone() const override;

    EFollowHitTrapState state = EFollowHitTrapState::Reset;
    GeometryLib::Point armPoint;
};

} // namespace Zaro
