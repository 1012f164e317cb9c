/*
 * Scrolls a larger inner container behind a fixed view by changing the container's position.
 * Jumps, timed scrolls and drags all hold that position between the lowest offset, view size minus
 * container size, and zero. Jumps and timed scrolls go through moveInner, while drags set the
 * position directly after stopping a running scroll. Listeners are not called from any of these
 * paths: update compares the position with the last one seen and reports the difference.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"

#include <algorithm>

namespace Scena {

namespace {

// Marks the scroll action on the container, so it can be stopped without touching actions that
// carry other tags.
constexpr int kScrollActionTag = 0x5C01;

} // namespace

ScrollView* ScrollView::create() {
    return createObject<ScrollView>();
}

ScrollView::ScrollView() {
    setAnchorPoint(Vec2(0.0f, 0.0f));
}

bool ScrollView::init() {
    if (!Widget::init()) {
        return false;
    }
    m_inner = Layout::create();
    // The call names Node's version because this class's addChild forwards into the container,
    // which can't be its own parent.
    Node::addChild(m_inner, 0, kInvalidTag);
    // Like the other interactive widgets it swallows the touches it takes; a list whose items
    // take touches themselves turns swallowing off.
    setTouchEnabled(true);
    setSwallowTouches(true);
    return true;
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    m_inner->addChild(child, localZOrder, tag);
}

const Size& ScrollView::getInnerContainerSize() const {
    return m_inner->getContentSize();
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    // Keeping the container at least as large as the view holds lowestX and lowestY at or below
    // zero, which clamp depends on.
    m_inner->setContentSize(
        Size(std::max(size.width, view.width), std::max(size.height, view.height)));
    jumpToTop();
}

void ScrollView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    // The size may be set before init has made the container. Afterwards the container's own size
    // is applied again, which grows it if the view is now larger and returns it to the top.
    if (m_inner != nullptr) {
        setInnerContainerSize(m_inner->getContentSize());
    }
}

float ScrollView::lowestY() const {
    return getContentSize().height - m_inner->getContentSize().height;
}

float ScrollView::lowestX() const {
    return getContentSize().width - m_inner->getContentSize().width;
}

Vec2 ScrollView::clamp(const Vec2& position) const {
    // std::clamp needs its lower bound not to exceed the upper one, here zero.
    return {std::clamp(position.x, lowestX(), 0.0f), std::clamp(position.y, lowestY(), 0.0f)};
}

Vec2 ScrollView::positionAt(float percentVertical, float percentHorizontal) const {
    const float v = std::clamp(percentVertical, 0.0f, 100.0f) / 100.0f;
    const float h = std::clamp(percentHorizontal, 0.0f, 100.0f) / 100.0f;
    // 0 % shows the top: the container as low as it goes.
    return {lowestX() * h, lowestY() * (1.0f - v)};
}

void ScrollView::moveInner(const Vec2& position, float seconds, bool attenuated) {
    // An earlier scroll must stop even for an immediate jump, or it would go on moving the
    // container away from the new place.
    m_inner->stopActionByTag(kScrollActionTag);
    const Vec2 target = clamp(position);
    if (seconds <= 0.0f) {
        m_inner->setPosition(target);
        return;
    }
    ActionInterval* move = MoveTo::create(seconds, target);
    if (attenuated) {
        move = EaseOut::create(move, 2.0f);
    }
    // Tagged after the optional easing wrapper, because the outer action is the one run and later
    // looked up by tag.
    move->setTag(kScrollActionTag);
    m_inner->runAction(move);
}

void ScrollView::jumpToTop() {
    moveInner(Vec2(m_inner->getPositionX(), lowestY()), 0, false);
}

void ScrollView::jumpToBottom() {
    moveInner(Vec2(m_inner->getPositionX(), 0.0f), 0, false);
}

void ScrollView::jumpToPercentVertical(float percent) {
    moveInner(Vec2(m_inner->getPositionX(), positionAt(percent, 0).y), 0, false);
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    moveInner(Vec2(positionAt(0, percent).x, m_inner->getPositionY()), 0, false);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    moveInner(Vec2(m_inner->getPositionX(), positionAt(percent, 0).y), seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    moveInner(Vec2(positionAt(0, percent).x, m_inner->getPositionY()), seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    scrollToPercentVertical(100.0f, seconds, attenuated);
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    scrollToPercentVertical(0.0f, seconds, attenuated);
}

float ScrollView::getScrolledPercentVertical() const {
    const float low = lowestY();
    // Inverse of positionAt: at -525 of -700 the result is 25. A container no taller than the view
    // reports 0, which also avoids dividing by zero.
    return low >= 0.0f ? 0.0f : (1.0f - m_inner->getPositionY() / low) * 100.0f;
}

float ScrollView::getScrolledPercentHorizontal() const {
    const float low = lowestX();
    return low >= 0.0f ? 0.0f : m_inner->getPositionX() / low * 100.0f;
}

bool ScrollView::onTouchBegan(Touch* touch) {
    if (!Widget::onTouchBegan(touch)) {
        return false;
    }
    m_dragging = true;
    // Taking hold of the view halts a timed scroll, so it doesn't compete with the finger.
    m_inner->stopActionByTag(kScrollActionTag);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    Widget::onTouchMoved(touch);
    if (!m_dragging || m_direction == Direction::None) {
        return;
    }
    // The drag is measured in the view's own space, so a scaled view scrolls under the finger.
    const Vec2 delta =
        convertToNodeSpace(touch->location) - convertToNodeSpace(touch->previousLocation);
    // In a view scaled by 2, a finger move of 20 is a delta of 10 here, which shows as 20 on
    // screen. Only the axes allowed by the direction take it.
    Vec2 position = m_inner->getPosition();
    if (m_direction == Direction::Vertical || m_direction == Direction::Both) {
        position.y += delta.y;
    }
    if (m_direction == Direction::Horizontal || m_direction == Direction::Both) {
        position.x += delta.x;
    }
    m_inner->setPosition(clamp(position));
}

void ScrollView::onTouchEnded(Touch* touch) {
    m_dragging = false;
    Widget::onTouchEnded(touch);
}

void ScrollView::onEnter() {
    Widget::onEnter();
    // Starts the comparison at the present position, so moves made before entering are not
    // reported.
    m_lastInner = m_inner->getPosition();
    scheduleUpdate();
}

void ScrollView::update(float) {
    if (m_inner->getPosition() == m_lastInner) {
        return;
    }
    // Stored before the callback, so a move made by the listener is noticed on the next update.
    m_lastInner = m_inner->getPosition();
    // Holds a reference during the callback, so a listener that removes the view doesn't destroy
    // it midway.
    retain();
    if (auto callback = m_callback) {
        callback(this, EventType::ContainerMoved);
    }
    release();
}

} // namespace Scena
