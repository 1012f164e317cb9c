/*
 * Turns touches along a bar into an integer percent and draws it as a ball position and an
 * optional progress fill. Touch handlers pass world points to slideTo, which converts them to a
 * percent, stores it through setPercent and notifies only on a change. The place method derives
 * the child positions from content size and percent, so it runs after either is changed here.
 */
#include "engine/widgets/Slider.h"

#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cmath>

namespace Scena {

Slider* Slider::create() {
    return createObject<Slider>();
}

bool Slider::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    m_bar = Sprite::create();
    m_ball = Sprite::create();
    Node::addChild(m_bar, -2, kInvalidTag);
    Node::addChild(m_ball, 1, kInvalidTag);
    return true;
}

void Slider::loadBarTexture(const std::string& frame) {
    m_bar->setSpriteFrame(frame);
    // The bar's width becomes the range for both the ball and touch conversion.
    setContentSize(m_bar->getContentSize());
    place();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                                  const std::string& disabled) {
    m_ballFrames[0] = normal;
    m_ballFrames[1] = pressed;
    m_ballFrames[2] = disabled;
    onPressStateChanged();
}

void Slider::loadProgressBarTexture(const std::string& frame) {
    Sprite* picture = Sprite::createWithSpriteFrameName(frame);
    // Without a picture, any existing progress bar stays in place.
    if (picture == nullptr) {
        return;
    }
    if (m_progress != nullptr) {
        removeChild(m_progress);
    }
    m_progress = ProgressTimer::create(picture);
    m_progress->setType(ProgressTimer::Type::Bar);
    // The fill is anchored at the left edge and changes along x only, so it grows rightwards.
    m_progress->setMidpoint(Vec2(0.0f, 0.5f));
    m_progress->setBarChangeRate(Vec2(1.0f, 0.0f));
    Node::addChild(m_progress, -1, kInvalidTag);
    place();
}

void Slider::setPercent(int percent) {
    // Setting the percent from code does not call the listener; slideTo does that itself.
    m_percent = std::clamp(percent, 0, 100);
    place();
}

void Slider::place() {
    const Size& size = getContentSize();
    m_bar->setPosition(size.width / 2.0f, size.height / 2.0f);
    m_ball->setPosition(size.width * float(m_percent) / 100.0f, size.height / 2.0f);
    if (m_progress != nullptr) {
        m_progress->setPosition(size.width / 2.0f, size.height / 2.0f);
        m_progress->setPercentage(float(m_percent));
    }
}

void Slider::notify(EventType type) {
    // The reference keeps the slider alive while the listener runs.
    retain();
    if (auto callback = m_callback) {
        callback(this, type);
    }
    release();
}

void Slider::slideTo(const Vec2& worldPoint) {
    const float width = getContentSize().width;
    // Before a bar gives it a width there is nothing to divide by.
    if (width <= 0.0f) {
        return;
    }
    const float x = convertToNodeSpace(worldPoint).x;
    // On a bar 200 wide, x = 50 gives 25, and x = 230 gives 115, held to 100.
    const int percent = std::clamp(static_cast<int>(std::lround(x / width * 100.0f)), 0, 100);
    if (percent != m_percent) {
        setPercent(percent);
        notify(EventType::PercentChanged);
    }
}

bool Slider::onTouchBegan(Touch* touch) {
    if (!Widget::onTouchBegan(touch)) {
        return false;
    }
    // Sent ahead of slideTo, so the listener hears the press before any percent change it causes.
    notify(EventType::SlideBallDown);
    slideTo(touch->location);
    return true;
}

void Slider::onTouchMoved(Touch* touch) {
    slideTo(touch->location);
    Widget::onTouchMoved(touch);
    // Dragging along keeps the ball held even off the bar.
    setHighlighted(true);
}

void Slider::onTouchEnded(Touch* touch) {
    Widget::onTouchEnded(touch);
    notify(EventType::SlideBallUp);
}

void Slider::onPressStateChanged() {
    // With no normal frame the ball's picture is left as it is, even if other frames are set.
    if (m_ball == nullptr || m_ballFrames[0].empty()) {
        return;
    }
    const std::string& frame = !isEnabled() && !m_ballFrames[2].empty()      ? m_ballFrames[2]
                               : isHighlighted() && !m_ballFrames[1].empty() ? m_ballFrames[1]
                                                                             : m_ballFrames[0];
    m_ball->setSpriteFrame(frame);
}

} // namespace Scena
