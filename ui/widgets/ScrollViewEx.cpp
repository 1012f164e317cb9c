/*
 * Filters touches before handing them to ScrollView and turns wheel events into animated scrolls.
 * A touch going down stores its start point, moves are held back until the threshold is passed,
 * and EndDrag() resets the state for the next touch. The wheel listener picks a handler by
 * direction, and both handlers share WheelPercent() for the target.
 */
#include "ui/widgets/ScrollViewEx.h"

#include "engine/input/EventDispatcher.h"
#include "engine/widgets/Widget.h"
#include "ui/buttons/PointerHit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// How far a finger may go, in world units, before its drag scrolls.
constexpr float kDragThreshold = 10.0f;
// Units of the inner container per unit of wheel.
constexpr float kWheelStep = 150.0f;
constexpr float kWheelSeconds = 0.2f;

} // namespace

ScrollViewEx* ScrollViewEx::create() {
    return Scena::createObject<ScrollViewEx>();
}

bool ScrollViewEx::init() {
    if (!ScrollView::init()) {
        return false;
    }
    auto* wheel = Scena::EventListenerMouse::create();
    if (wheel == nullptr) {
        return false;
    }
    wheel->onMouseScroll = [this](Scena::MouseEvent* event) {
        switch (getDirection()) {
        case Direction::Horizontal:
            MouseScrollHorizontal(event);
            break;
        case Direction::Vertical:
            MouseScrollVertical(event);
            break;
        case Direction::None:
        case Direction::Both:
            break;
        }
    };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(wheel, this);
    return true;
}

bool ScrollViewEx::onTouchBegan(Scena::Touch* touch) {
    // Off for a new touch; EndDrag() turns it back on when the drag has scrolled.
    setSwallowTouches(false);
    m_touchStart = touch->location;
    return ScrollView::onTouchBegan(touch);
}

void ScrollViewEx::onTouchMoved(Scena::Touch* touch) {
    // Checked until the drag starts, then skipped: exactly 10 units is not enough, and a finger
    // that comes back near its start goes on scrolling.
    if (!m_moved && touch->location.distance(m_touchStart) <= kDragThreshold) {
        return;
    }
    if (!m_moved) {
        m_moved = true;
        // The copy keeps the function alive if the callback replaces itself through
        // SetOnMovedCallback().
        if (auto callback = m_movedCallback) {
            callback();
        }
    }
    ScrollView::onTouchMoved(touch);
}

void ScrollViewEx::EndDrag() {
    if (m_moved) {
        setSwallowTouches(true);
    }
    m_moved = false;
}

void ScrollViewEx::onTouchEnded(Scena::Touch* touch) {
    EndDrag();
    ScrollView::onTouchEnded(touch);
}

void ScrollViewEx::onTouchCancelled(Scena::Touch* touch) {
    EndDrag();
    ScrollView::onTouchCancelled(touch);
}

std::optional<float> ScrollViewEx::WheelPercent(const Scena::MouseEvent& event, float inner,
                                                float view, float offset, float step) const {
    if (!IsPointOnNode(*this, event.location)) {
        return std::nullopt;
    }
    // What lies beyond the view is what can scroll, along either direction.
    const float range = inner - view;
    if (range <= 0.0f) {
        return std::nullopt;
    }
    // With inner 1000, view 400, offset -300 and step -150, one unit of wheel gives 300 - 150 =
    // 150 of a range of 600, so 25 percent. The range is above 0 here, which the division needs.
    const float position = std::clamp(std::fabs(offset) + event.scrollY * step, 0.0f, range);
    return position * 100.0f / range;
}

void ScrollViewEx::MouseScrollVertical(Scena::MouseEvent* event) {
    // Measured from the bottom: the container's y is 0 when its bottom shows.
    if (auto fromBottom =
            WheelPercent(*event, getInnerContainerSize().height, getContentSize().height,
                         getInnerContainer()->getPositionY(), -kWheelStep)) {
        // The percentage is flipped because it was measured from the bottom: 25 from there is 75
        // from the top.
        scrollToPercentVertical(100.0f - *fromBottom, kWheelSeconds, true);
    }
}

void ScrollViewEx::MouseScrollHorizontal(Scena::MouseEvent* event) {
    if (auto fromLeft = WheelPercent(*event, getInnerContainerSize().width, getContentSize().width,
                                     getInnerContainer()->getPositionX(), kWheelStep)) {
        scrollToPercentHorizontal(*fromLeft, kWheelSeconds, true);
    }
}
