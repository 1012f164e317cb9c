/*
 * Chooses the arm's draw order every frame, either its resting order or one tied to the player
 * order at its last followed point.
 */
#include "core/view/elements/FollowHitTrap2D.h"

#include "core/level/traps/IntervalTrapElement.h"

namespace Zaro {

FollowHitTrap2D::FollowHitTrap2D(FollowHitTrap* trap, SpriteMediator& mediator,
                                 ZOrderManager& zOrders)
    : GenericElement2D(trap, mediator), m_zOrders(zOrders) {}

int FollowHitTrap2D::RestingZOrder() {
    return m_zOrders.GetFloorBaseZOrderFromGridY(
        m_element->GetDelayedTrapElement()->gridPosition.y + 2);
}

void FollowHitTrap2D::Init() {
    m_mediator.ScheduleUpdate();
    m_mediator.SetVisualState(LiveVisual());
    m_mediator.SetZOrder(RestingZOrder());
    RememberLiveState();
}

void FollowHitTrap2D::Update() {
    // Later states other than Reset keep using the last point stored here.
    if (m_live->state == EFollowHitTrapState::Following) {
        m_armPosition = m_live->armPoint;
    }
    if (m_live->state != EFollowHitTrapState::Reset) {
        m_mediator.SetZOrder(m_zOrders.GetPlayerZ(GeometryLib::PointToFPoint(m_armPosition)) + 100);
    } else {
        m_mediator.SetZOrder(RestingZOrder());
    }
    // The base Update returns early when the state is unchanged, hence the order is set outside
    // it.
    GenericElement2D::Update();
}

} // namespace Zaro
