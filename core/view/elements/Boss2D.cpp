/*
 * Runs the trap's set-up, then derives the z-order from its row's floor and the record's offset.
 */
#include "core/view/elements/Boss2D.h"

#include "core/view/zorder/ZOffset.h"

namespace Zaro {

void Boss2D::Init() {
    SimpleTrap2D::Init();
    m_mediator.SetZOrder(
        AddZOrderOffset(m_zOrders.GetFloorZOrderFromGridY(Row()), m_record->zOrderOffset));
}

} // namespace Zaro
