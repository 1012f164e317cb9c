/*
 * Draws a belt as a coloured surface and a strip of lines, both cut by a stencil and covered by
 * the body picture, and scrolls the lines while it plays. Play schedules update, which moves the
 * strip and takes off one repeat when it has gone too far. The direction setters choose the
 * strip's starting alignment and reset the scroll. Wheels are optional and turn only if
 * CreateWheels ran before Play.
 */
#include "game/bosses/setpieces/P3Conveyor.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "ui/animation/AnimHelper.h"

#include <cmath>

namespace {

Scena::Color4F ToColor4F(const Scena::Color3B& colour, float alpha) {
    return {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, alpha};
}

// Movement of a belt at `speed` over `dt` seconds: speed is pixels per 0.4 s.
float BeltStep(float speed, float dt) { return speed * dt / 0.4f; }

} // namespace

P3Conveyor* P3Conveyor::create(const Scena::Color3B& colour, const std::string& frame,
                               const Scena::Vec2& clipOffsetA, const Scena::Vec2& clipOffsetB) {
    return Scena::createObject<P3Conveyor>(colour, frame, clipOffsetA, clipOffsetB);
}

P3Conveyor::~P3Conveyor() {
    if (m_wheelAnimation != nullptr) {
        m_wheelAnimation->release();
    }
}

bool P3Conveyor::init(const Scena::Color3B& colour, const std::string& frame,
                      const Scena::Vec2& clipOffsetA, const Scena::Vec2& clipOffsetB) {
    if (!Sprite::init()) {
        return false;
    }
    m_colour = colour;
    m_frame = frame;
    m_clipOffsetA = clipOffsetA;
    m_clipOffsetB = clipOffsetB;

    m_body = Scena::Sprite::createWithSpriteFrameName(frame);
    if (m_body == nullptr) {
        return false;
    }
    const Scena::Size size = m_body->getContentSize();
    const Scena::Vec2 half(size.width * 0.5f, size.height * 0.5f);
    // This sprite has no picture of its own, so it takes the body's size.
    setContentSize(size);
    m_body->setPosition(half);

    m_surface = Scena::DrawNode::create(2.0f);
    m_surface->drawSolidRect(-half, half, ToColor4F(colour, 1.0f));

    m_stencil = Scena::DrawNode::create(2.0f);
    // The offsets move the two corners of the visible area. For a 200 by 40 body with offsets (10,
    // 5) and (-10, -5), it runs from (-90, -15) to (90, 15) about the centre.
    m_stencil->drawSolidRect(clipOffsetA - half, half + clipOffsetB, {0.0f, 0.0f, 0.0f, 1.0f});

    m_clipper = Scena::ClippingNode::create(m_stencil);
    m_clipper->setPosition(half);
    // Added before the body, so the body's picture covers the belt's edges.
    addChild(m_clipper);
    addChild(m_body);

    m_lines = Scena::Sprite::createWithSpriteFrameName("p3_conveyor_lines.png");
    if (m_lines == nullptr) {
        return false;
    }
    m_clipper->addChild(m_surface);
    m_clipper->addChild(m_lines);
    // Lines up the right edges: with a 200 wide body and 300 wide lines, x = -50 and the extra 100
    // hangs out on the left, ready to move in as the lines go right.
    m_linesBase = {(size.width - m_lines->getContentSize().width) * 0.5f, 0.0f};
    m_lines->setPosition(m_linesBase);
    return true;
}

void P3Conveyor::update(float dt) {
    if (!m_running) {
        return;
    }
    const float step = BeltStep(m_speed, dt);
    m_scroll += m_positive ? step : -step;
    // Past the repeat, not at it: a scroll of exactly one repeat stays.
    if (std::fabs(m_scroll) > kWrap) {
        // Taking off one repeat instead of resetting to 0 keeps the overshoot: kWrap + 3 becomes
        // 3, so the motion stays even.
        m_scroll += m_positive ? -kWrap : kWrap;
    }
    m_lines->setPositionX(m_linesBase.x + m_scroll);
}

void P3Conveyor::Play() {
    m_running = true;
    scheduleUpdate();
    if (m_wheels != nullptr) {
        m_wheels->runAction(Scena::RepeatForever::create(m_wheelAnimation->clone()));
    }
}

// The scroll is kept, so a later Play continues from the same place.
void P3Conveyor::Stop() {
    unscheduleUpdate();
    if (m_wheels != nullptr) {
        m_wheels->stopAllActions();
    }
}

void P3Conveyor::SetMovePositive() {
    m_positive = true;
    m_scroll = 0.0f;
    m_linesBase = {(m_body->getContentSize().width - m_lines->getContentSize().width) * 0.5f,
                   0.0f};
}

// Mirrors SetMovePositive: the left edges line up and the extra length hangs out on the right. The
// lines themselves move only at the next update.
void P3Conveyor::SetMoveNegative() {
    m_positive = false;
    m_scroll = 0.0f;
    m_linesBase = {(m_lines->getContentSize().width - m_body->getContentSize().width) * 0.5f,
                   0.0f};
}

// The stencil turns with the picture so that uneven clip offsets still fit it; an area from -90 to
// 95 becomes -95 to 90. The scroll direction does not change.
void P3Conveyor::FlipX() {
    m_body->setFlippedX(true);
    m_stencil->setScaleX(-1.0f);
}

void P3Conveyor::UnflipX() {
    m_body->setFlippedX(false);
    m_stencil->setScaleX(1.0f);
}

void P3Conveyor::CreateWheels() {
    // A second call must not add another sprite or retain a second animation.
    if (m_wheels != nullptr) {
        return;
    }
    m_wheels = Scena::Sprite::createWithSpriteFrameName("conveyor_wheels_1.png");
    if (m_wheels == nullptr) {
        return;
    }
    // Puts the top edge of the wheels 3 pixels above the bottom of the body, whatever their
    // height.
    m_wheels->setPosition(m_body->getContentSize().width * 0.5f,
                          3.0f - m_wheels->getContentSize().height * 0.5f);
    addChild(m_wheels);
    m_wheelAnimation = AnimHelper::CreateAnimationFromFrameNames(
        {"conveyor_wheels_1.png", "conveyor_wheels_2.png", "conveyor_wheels_3.png"}, 1.0f / 12.0f);
    m_wheelAnimation->retain();
}
