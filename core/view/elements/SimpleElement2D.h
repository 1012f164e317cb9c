#pragma once

#include "core/view/elements/GenericElement2D.h"

namespace Zaro {

// The presentation of an element that is not tied to a cell (doors, pick-ups, scripted units).
// The first snapshots of a game settle elements: an element-state change within the first 29
// updates after creation snaps into place, and only from the 30th update on do changes
// animate.
template <typename E, typename S> class SimpleElement2D : public GenericElement2D<E, S> {
public:
    static constexpr int kSettlingUpdates = 29;

    using GenericElement2D<E, S>::GenericElement2D;

    void Init() override {
        auto& mediator = this->m_mediator;
        mediator.SetVisualState(this->LiveVisual());
        mediator.ScheduleUpdate();
        mediator.SetState(this->LiveElementState());
        this->RememberLiveState();
    }
    void Update() override {
        if (m_updates <= kSettlingUpdates) {
            ++m_updates;
        }
        GenericElement2D<E, S>::Update();
    }
    void PlayElementStateAnimation() override {
        if (this->ShownElementState() == this->LiveElementState()) {
            return;
        }
        if (m_updates > kSettlingUpdates) {
            this->m_mediator.PlayStateAnimation(this->ShownElementState(),
                                                this->LiveElementState());
        } else {
            this->m_mediator.SetState(this->LiveElementState());
        }
    }

protected:
    int m_updates = 0;
};

} // namespace Zaro
