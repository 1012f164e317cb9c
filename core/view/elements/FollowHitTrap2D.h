#pragma once

#include "core/elements/states/FollowHitTrapState.h"
#include "core/elements/traps/spawning/FollowHitTrap.h"
#include "core/view/elements/GenericElement2D.h"
#include "core/view/zorder/ZOrderManager.h"
#include "foundation/geometry/Point.h"

namespace Zaro {

// The boss arm moves over the map: while it is in action it is drawn over a player standing
// at its point, at rest under everything of the two rows above its own.
class FollowHitTrap2D : public GenericElement2D<FollowHitTrap, FollowHitTrapState> {
public:
    FollowHitTrap2D(FollowHitTrap* trap, SpriteMediator& mediator, ZOrderManager& zOrders);

    void Init() override;
    void Update() override;

    // Where the arm aims: the point of the last frame in which it followed a unit.
    GeometryLib::Point GetArmPos() const { return m_armPosition; }

private:
    int RestingZOrder();

    ZOrderManager& m_zOrders;
    GeometryLib::Point m_armPosition;
};

} // namespace Zaro
