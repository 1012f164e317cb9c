/*
 * Puts an elevator pad's sprite in its starting state without animation; the inherited Update then
 * animates later changes.
 */
#include "core/view/elements/ElevatorPad2D.h"

namespace Zaro {

void ElevatorPad2D::Init() {
    m_mediator.ScheduleUpdate();
    m_mediator.SetContentSize(160.0f, 160.0f);
    m_mediator.SetVisualState(LiveVisual());
    m_mediator.SetZOrder(m_zOrders.GetFloorZOrderFromGridY(Row()));
    if (LiveVisual() != 1) {
        HideTrackedNodes();
    }
    RememberLiveState();
}

} // namespace Zaro
