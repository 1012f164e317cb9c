/*
 * Builds the sign from a base picture, two tinted faces and a progress bar, and hands out actions
 * that change them. Green and Red are the same Swap with the faces exchanged, and Progress aims at
 * the bar's inner timer. Each action names its own target, so the caller can run them all on one
 * node and stop them together.
 */
#include "game/elements/traps/RedGreenSign.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/ProgressTimer.h"

namespace {

// A missing frame yields an empty sprite, so the sign is still built, just without that picture.
Scena::Sprite* Picture(const char* frame) {
    Scena::Sprite* sprite = Scena::Sprite::createWithSpriteFrameName(frame);
    return sprite != nullptr ? sprite : Scena::Sprite::create();
}

} // namespace

RGProgressBar* RGProgressBar::create() {
    return Scena::createObject<RGProgressBar>();
}

bool RGProgressBar::init() {
    // If the frame is missing, a plain sprite takes its place; creation fails only when that
    // cannot be initialised either.
    if (!initWithSpriteFrameName("Progress_Red.png") && !Scena::Sprite::init()) {
        return false;
    }
    m_timer = Scena::ProgressTimer::create(Picture("Progress_Green.png"));
    if (m_timer == nullptr) {
        return false;
    }
    m_timer->setType(Scena::ProgressTimer::Type::Bar);
    // Grows from the left edge, along x only.
    m_timer->setMidpoint(Scena::Vec2(0.0f, 0.5f));
    m_timer->setBarChangeRate(Scena::Vec2(1.0f, 0.0f));
    m_timer->setPercentage(100.0f);
    const Scena::Size& size = getContentSize();
    m_timer->setPosition(Scena::Vec2(size.width / 2.0f, size.height / 2.0f));
    // The timer is a child drawn over the red picture, so red shows wherever green has receded.
    addChild(m_timer, 100);
    return true;
}

RedGreenSign* RedGreenSign::create() {
    return Scena::createObject<RedGreenSign>();
}

bool RedGreenSign::init() {
    if (!initWithSpriteFrameName("red_green_base.png") && !Scena::Sprite::init()) {
        return false;
    }
    // Hand and man light up in the middle of the base picture, the bar just above it.
    const Scena::Size& size = getContentSize();
    const Scena::Vec2 middle(size.width / 2.0f, size.height / 2.0f);
    m_hand = Picture("red_green_hand.png");
    m_hand->setColor(Scena::Color3B{255, 0, 0});
    // Both faces start transparent, so the sign is blank until ShowAtOnce or a fade lights one of
    // them.
    m_hand->setOpacity(0);
    m_hand->setPosition(middle);
    addChild(m_hand);
    m_man = Picture("red_green_man.png");
    m_man->setColor(Scena::Color3B{0, 255, 0});
    m_man->setOpacity(0);
    m_man->setPosition(middle);
    addChild(m_man);
    m_bar = RGProgressBar::create();
    if (m_bar == nullptr) {
        return false;
    }
    // On a base picture of 100 x 80 the faces sit at (50, 40) and the bar at (50, 90).
    m_bar->setPosition(Scena::Vec2(middle.x, size.height + 10.0f));
    m_bar->setScale(0.85f);
    addChild(m_bar);
    return true;
}

// The two fades run one after the other, each for half of t: with t = 0.1 the new face is fully
// lit at 0.05 s and the old one is gone at 0.1 s. Fading in first means the sign is never dark in
// between.
Scena::FiniteTimeAction* RedGreenSign::Swap(Scena::Sprite* in, Scena::Sprite* out, float t) const {
    return Scena::Sequence::create(
        {Scena::TargetedAction::create(
             in, Scena::EaseIn::create(Scena::FadeIn::create(t / 2.0f), 3.0f)),
         Scena::TargetedAction::create(
             out, Scena::EaseOut::create(Scena::FadeOut::create(t / 2.0f), 3.0f))});
}

// Sets both opacities, so exactly one face is lit whatever was showing before. It stops no running
// fade.
void RedGreenSign::ShowAtOnce(Face face) const {
    m_hand->setOpacity(face == Face::Hand ? 255 : 0);
    m_man->setOpacity(face == Face::Man ? 255 : 0);
}

Scena::FiniteTimeAction* RedGreenSign::Green(float t) const {
    return Swap(m_man, m_hand, t);
}

Scena::FiniteTimeAction* RedGreenSign::Red(float t) const {
    return Swap(m_hand, m_man, t);
}

Scena::FiniteTimeAction* RedGreenSign::Progress(float t, float percent) const {
    return Scena::TargetedAction::create(m_bar->GetTimer(), Scena::ProgressTo::create(t, percent));
}
