/*
 * Prepares five animations at init and switches between them on one sprite as state numbers reach
 * the mediator. Idle, dance and talk go through Loop, which stops what runs and repeats a copy
 * without end. The two transforms are handed out as copies, and the mediator stops the sprite's
 * actions itself before running one. Init has to succeed before any of this, since each call
 * clones a stored action.
 */
#include "game/elements/dareva/Dareva.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "ui/animation/AnimHelper.h"

#include <string>
#include <vector>

namespace {

// Both ends are included and numbers are not padded: ("Dareva_Transformation", 1, 8) gives
// Dareva_Transformation1.png to Dareva_Transformation8.png. The list is empty when first is above
// last.
std::vector<std::string> Numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
        names.push_back(prefix + std::to_string(i) + ".png");
    }
    return names;
}

template <typename A> A* Kept(A* action) {
    action->retain();
    return action;
}

} // namespace

Dareva* Dareva::create() {
    return Scena::createObject<Dareva>();
}

Dareva::~Dareva() {
    for (Scena::FiniteTimeAction* action : {m_toMic, m_toDareva, m_idle, m_dance, m_talking}) {
        // The actions are still null if init stopped at the missing first frame.
        if (action != nullptr) {
            action->release();
        }
    }
}

bool Dareva::init() {
    if (!initWithSpriteFrameName("Dareva_Transformation9.png")) {
        return false;
    }
    m_toDareva = Kept(AnimHelper::CreateAnimationFromFrameNames(
        Numbered("Dareva_Transformation_B", 1, 7), 1.0f / 12.0f));
    // Eight frames at 1/12 s take 0.667 s; the way back has seven and takes 0.583 s.
    m_toMic = Kept(AnimHelper::CreateAnimationFromFrameNames(
        Numbered("Dareva_Transformation", 1, 8), 1.0f / 12.0f));
    m_idle = Kept(AnimHelper::CreateAnimationFromFrameNames(
        {"Dareva_Idle1.png", "Dareva_Idle2.png", "Dareva_Idle3.png", "Dareva_Idle2.png",
         "Dareva_Idle1.png", "Dareva_Idle5.png", "Dareva_Idle4.png"},
        0.125f));
    // The first frame is listed twice to hold it for 0.25 s, which makes a pass of 0.625 s.
    Scena::Animate* dance = AnimHelper::CreateAnimationFromFrameNames(
        {"Dareva_Dance1.png", "Dareva_Dance1.png", "Dareva_Dance2.png", "Dareva_Dance3.png",
         "Dareva_Dance4.png"},
        0.125f);
    // The flip comes after the last frame, so each pass is danced facing one way. It acts on
    // `this`, so copies belong on this sprite.
    m_dance = Kept(Scena::Sequence::create(
        {dance, Scena::CallFunc::create([this] { setFlippedX(!isFlippedX()); })}));
    m_talking = Kept(AnimHelper::CreateAnimationFromFrameNames(
        {"Dareva_Talking1.png", "Dareva_Talking2.png", "Dareva_Talking3.png"}, 0.125f));
    return true;
}

void Dareva::Loop(Scena::FiniteTimeAction* action) {
    stopAllActions();
    // The cast is unchecked: only interval actions may be passed in, which the Animate and
    // Sequence objects stored by init are.
    runAction(Scena::RepeatForever::create(static_cast<Scena::ActionInterval*>(action->clone())));
}

void Dareva::PlayIdle() {
    Loop(m_idle);
}

void Dareva::PlayDance() {
    Loop(m_dance);
}

void Dareva::PlayTalking() {
    Loop(m_talking);
}

Scena::FiniteTimeAction* Dareva::GetTransformToMic() const {
    return m_toMic->clone();
}

Scena::FiniteTimeAction* Dareva::GetTransformToDareva() const {
    return m_toDareva->clone();
}

void DarevaVisualMediator::PlayStateAnimation(unsigned int, unsigned int to) {
    // Only the low byte counts, so 258 (0x102) acts as 2.
    switch (to & 0xFF) {
    case 2:
        m_dareva->PlayIdle();
        break;
    case 6:
        // A loop still running would go on setting its own frames over those of the transform.
        m_dareva->stopAllActions();
        m_dareva->runAction(m_dareva->GetTransformToMic());
        break;
    case 7:
        m_dareva->stopAllActions();
        m_dareva->runAction(m_dareva->GetTransformToDareva());
        break;
    case 8:
        m_dareva->PlayDance();
        break;
    case 9:
        m_dareva->PlayTalking();
        break;
    // Other numbers leave the current animation running.
    default:
        break;
    }
}
