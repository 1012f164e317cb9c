#pragma once

#include "core/view/elements/TileElement2D.h"
#include "core/view/zorder/ZOffset.h"

namespace Zaro {

// The presentation of a trap on its cell. A trap on the floor is ordered in the floor layer
// of its row; a second sprite drawn over the players (a trap's top part) may be set as the
// upper node.
template <typename E, typename R, typename S> class SimpleTrap2D : public TileElement2D<E, R, S> {
public:
    using TileElement2D<E, R, S>::TileElement2D;

    void Init() override {
        auto& mediator = this->m_mediator;
        mediator.ScheduleUpdate();
        mediator.SetContentSize(160.0f, 160.0f);
        mediator.SetVisualState(this->LiveVisual());
        const int row = this->Row();
        const int base = m_onFloor ? this->m_zOrders.GetFloorBaseZOrderFromGridY(row)
                                   : this->m_zOrders.GetIMEBaseZOrderFromGridY(row);
        mediator.SetZOrder(AddZOrderOffset(base, this->m_record->zOrderOffset));
        // A visible trap hides the floor tiles beneath it.
        if (this->LiveVisual() != 1) {
            this->HideTrackedNodes();
        }
        if (m_upper != nullptr && m_onFloor) {
            m_upper->SetZOrder(AddZOrderOffset(this->m_zOrders.GetIMEBaseZOrderFromGridY(row),
                                               this->m_record->zOrderOffset));
        }
        this->RememberLiveState();
    }

    // Not owned; null for none.
    void SetUpperNode(NodeMediator* upper) { m_upper = upper; }
    void SetOnFloor(bool onFloor) { m_onFloor = onFloor; }

protected:
    NodeMediator* m_upper = nullptr;
    bool m_onFloor = true;
};

} // namespace Zaro
