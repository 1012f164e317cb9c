/*
 * Plays a short three-part animation on an arrow, a ring and the node that holds them. The first
 * cursor builds the shared actions, and each init runs clones of them, so cursors on screen
 * together keep their own progress. The timings of the three parts are tied to each other and must
 * be changed together.
 */
#include "game/scenes/ingame/ClickCursor.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"

using namespace Scena;

Action* ClickCursor::s_arrowAction = nullptr;
Action* ClickCursor::s_ringAction = nullptr;
Action* ClickCursor::s_baseAction = nullptr;

namespace {

constexpr float kStep = 0.1f;
constexpr float kRate = 3.0f;

// Takes the reference that the static pointer holds until Release gives it back.
Action* Keep(Action* action) {
    action->retain();
    return action;
}

} // namespace

bool ClickCursor::init() {
    if (!Node::init()) {
        return false;
    }
    m_arrow = Sprite::createWithSpriteFrameName("cursor_arrow.png");
    m_ring = Sprite::createWithSpriteFrameName("cursor_ring.png");
    if (m_arrow == nullptr || m_ring == nullptr) {
        return false;
    }
    addChild(m_ring);
    addChild(m_arrow);
    // Raised by half its height plus the drop: an arrow 80 high starts at 100 and lands at 40,
    // with its lower edge on the cursor's origin.
    m_arrow->setPosition(0.0f, 0.5f * m_arrow->getContentSize().height + m_delta);
    m_ring->setScale(0.0f);
    InitializeAnim();
    m_arrow->runAction(s_arrowAction->clone());
    m_ring->runAction(s_ringAction->clone());
    runAction(s_baseAction->clone());
    return true;
}

void ClickCursor::InitializeAnim() {
    if (s_arrowAction != nullptr || s_ringAction != nullptr || s_baseAction != nullptr) {
        return;
    }
    s_arrowAction = Keep(Sequence::create(
        {EaseOut::create(MoveBy::create(kStep, Vec2(0.0f, -m_delta)), kRate),
         Spawn::create({EaseIn::create(MoveBy::create(kStep, Vec2(0.0f, m_delta)), kRate),
                        EaseOut::create(FadeOut::create(kStep), kRate)})}));
    // The ring waits 0.1 s for the arrow to land. It then grows for 0.1 s and fades over the last
    // 0.06 s of that, so 0.04 and 0.06 must add up to kStep.
    s_ringAction = Keep(Sequence::create(
        {DelayTime::create(kStep),
         Spawn::create({EaseOut::create(ScaleTo::create(kStep, 1.0f), kRate),
                        Sequence::create({DelayTime::create(0.04f),
                                          EaseOut::create(FadeOut::create(0.06f), kRate)})})}));
    // Two steps are exactly the length of the arrow's and the ring's sequences; a shorter delay
    // would cut them off.
    s_baseAction = Keep(Sequence::create({DelayTime::create(2 * kStep), RemoveSelf::create()}));
}

void ClickCursor::Release() {
    for (Action** action : {&s_arrowAction, &s_ringAction, &s_baseAction}) {
        // Clearing each pointer makes a second call harmless and lets InitializeAnim build again.
        if (*action != nullptr) {
            (*action)->release();
            *action = nullptr;
        }
    }
}
