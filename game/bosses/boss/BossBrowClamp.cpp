/*
 * Assembles a claw from three sprites and turns its two jaws between fixed open and closed angles.
 * SetOpened and SetClosed jump there at once, while the animations reach the same angles through
 * JawsTo.
 */
#include "game/bosses/boss/BossBrowClamp.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"

using namespace Scena;

namespace {

// Jaw rotations in degrees.
constexpr float kBottomOpen = 180.0f;
constexpr float kTopOpen = 90.0f;
// Open, the jaws stand 90 degrees apart (180 - 90); closed, 35 (150 - 115), as both turn toward
// each other.
constexpr float kBottomClosed = 150.0f;
constexpr float kTopClosed = 115.0f;

} // namespace

BossBrowClamp* BossBrowClamp::create() { return createObject<BossBrowClamp>(); }

bool BossBrowClamp::init() {
    if (!Sprite::init()) {
        return false;
    }
    m_arm = Sprite::createWithSpriteFrameName("clamp_arm.png");
    m_bottom = Sprite::createWithSpriteFrameName("clamp_bottom.png");
    m_top = Sprite::createWithSpriteFrameName("clamp_top.png");
    if (m_arm == nullptr || m_bottom == nullptr || m_top == nullptr) {
        return false;
    }
    setAnchorPoint(Vec2(0.0f, 0.0f));
    // The jaws turn about the middle of their lower edge, which is placed on the shared pivot
    // below.
    m_bottom->setAnchorPoint(Vec2(0.5f, 0.0f));
    m_top->setAnchorPoint(Vec2(0.5f, 0.0f));
    addChild(m_bottom);
    addChild(m_arm);
    addChild(m_top);
    const Size size = m_arm->getContentSize();
    // The clamp has no frame of its own, so it takes the arm's size for its bounds.
    setContentSize(size);
    m_arm->setPosition(size.width / 2.0f, size.height / 2.0f);
    const Vec2 pivot(size.width - 13.0f, 15.0f);
    m_bottom->setPosition(pivot);
    m_top->setPosition(pivot);
    SetOpened();
    return true;
}

void BossBrowClamp::SetOpened() {
    m_bottom->setRotation(kBottomOpen);
    m_top->setRotation(kTopOpen);
}

void BossBrowClamp::SetClosed() {
    m_bottom->setRotation(kBottomClosed);
    m_top->setRotation(kTopClosed);
}

// Each jaw gets its own target, so the caller can run the result on the clamp itself.
FiniteTimeAction* BossBrowClamp::JawsTo(float top, float bottom) {
    return Spawn::create({TargetedAction::create(m_top, RotateTo::create(0.1f, top)),
                          TargetedAction::create(m_bottom, RotateTo::create(0.1f, bottom))});
}

FiniteTimeAction* BossBrowClamp::GetOpenAnim() { return JawsTo(kTopOpen, kBottomOpen); }

FiniteTimeAction* BossBrowClamp::GetCloseAnim() { return JawsTo(kTopClosed, kBottomClosed); }
