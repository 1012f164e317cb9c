/*
 * Holds up to three actions for a sprite and starts its two loops on request. Each setter passes
 * through Keep, which takes a reference to the new action and gives up the old one, and the
 * destructor empties the slots the same way. Playing runs clones, so the stored actions remain as
 * templates. The non-loop action is only stored here, not started.
 */
#include "game/bosses/setpieces/P4AnimatedSprite.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "foundation/utilities/EasyRandom.h"

namespace {

template <typename A> void Keep(A*& slot, A* action) {
    // Retaining before releasing matters when the same action is set again: otherwise the release
    // could destroy it while it is still wanted.
    if (action != nullptr) {
        action->retain();
    }
    if (slot != nullptr) {
        slot->release();
    }
    slot = action;
}

} // namespace

P4AnimatedSprite* P4AnimatedSprite::create(const std::string& frame) {
    return Scena::createObject<P4AnimatedSprite>(frame);
}

P4AnimatedSprite* P4AnimatedSprite::create() { return Scena::createObject<P4AnimatedSprite>(); }

P4AnimatedSprite::~P4AnimatedSprite() {
    Keep(m_loop0, static_cast<Scena::Action*>(nullptr));
    Keep(m_loop1, static_cast<Scena::Action*>(nullptr));
    Keep(m_nonLoop0, static_cast<Scena::FiniteTimeAction*>(nullptr));
}

bool P4AnimatedSprite::init(const std::string& frame) {
    m_frame = frame;
    return initWithSpriteFrameName(frame);
}

void P4AnimatedSprite::SetLoopAnimation0(Scena::Action* action) { Keep(m_loop0, action); }

void P4AnimatedSprite::SetLoopAnimation1(Scena::Action* action) { Keep(m_loop1, action); }

void P4AnimatedSprite::SetNonLoopAnimation0(Scena::FiniteTimeAction* action) {
    Keep(m_nonLoop0, action);
}

void P4AnimatedSprite::PlayLoopAnimationGeneric() {
    // Pointers to members let the delayed callback look into the slot itself instead of
    // remembering the action found now.
    for (Scena::Action* P4AnimatedSprite::*slot : {&P4AnimatedSprite::m_loop0, &P4AnimatedSprite::m_loop1}) {
        if (this->*slot == nullptr) {
            continue;
        }
        // The loop is read when the delay ends, so one replaced meanwhile is not run.
        runAction(Scena::Sequence::create(
            {Scena::DelayTime::create(Zavediduver::EasyRandom::RandFloat(0.0f, 1.0f)),
             Scena::CallFunc::create([this, slot] {
                 // The slot may have been emptied during the delay, so it is checked a second
                 // time.
                 if (this->*slot != nullptr) {
                     runAction((this->*slot)->clone());
                 }
             })}));
    }
}
