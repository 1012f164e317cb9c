/*
 * Sets up a checkpoint's sprite, hiding the floor tiles beneath it unless the checkpoint itself is
 * hidden.
 */
#include "core/view/elements/Checkpoint2D.h"

#include "core/view/zorder/ZOffset.h"

namespace Zaro {

void Checkpoint2D::Init() {
    m_mediator.ScheduleUpdate();
    m_mediator.SetContentSize(160.0f, 160.0f);
    m_mediator.SetVisualState(LiveVisual());
    m_mediator.SetZOrder(AddZOrderOffset(m_zOrders.GetFloorZOrderFromGridY(Row()),
                                         int64_t{m_record->zOrderOffset} - 10));
    if (LiveVisual() != 1) {
        HideTrackedNodes();
    }
    // Makes the first Update see no change, so nothing animates at the start.
    RememberLiveState();
}

} // namespace Zaro
