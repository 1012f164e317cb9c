/*
 * Sets up a lever's sprite, animating any non-default state before RememberLiveState erases the
 * difference.
 */
#include "core/view/elements/Lever2D.h"

namespace Zaro {

void Lever2D::Init() {
    m_mediator.SetContentSize(160.0f, 160.0f);
    m_mediator.SetVisualState(LiveVisual());
    m_mediator.ScheduleUpdate();
    PlayElementStateAnimation();
    RememberLiveState();
}

} // namespace Zaro
