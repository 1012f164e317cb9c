/*
 * Stacks Viz, two bubbles and a tint on the jar's picture and gives out one action that moves the
 * first three together. init fails if any picture is missing, so CreateAnim can count on its
 * targets once init has succeeded.
 */
#include "story/cutscenes/VizLargeTank.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Ref.h"
#include "story/cutscenes/CutsceneMoves.h"

#include <string>

using CutsceneMoves::On;
using CutsceneMoves::PlaceAt;
using Scena::Vec2;

namespace {

const std::string kFolder = "2D/cutscenes/money_grab/";

} // namespace

VizLargeTank* VizLargeTank::create() {
    return Scena::createObject<VizLargeTank>();
}

bool VizLargeTank::init() {
    if (!initWithFile(kFolder + "sc_large_jar_front.png")) {
        return false;
    }
    m_viz = Scena::Sprite::create(kFolder + "sc_viz_large_jar.png");
    m_firstBubble = Scena::Sprite::create(kFolder + "sc_large_jar_bubble_0.png");
    m_secondBubble = Scena::Sprite::create(kFolder + "sc_large_jar_bubble_1.png");
    Scena::Sprite* tint = Scena::Sprite::create(kFolder + "sc_large_jar_filter.png");
    if (m_viz == nullptr || m_firstBubble == nullptr || m_secondBubble == nullptr ||
        tint == nullptr) {
        return false;
    }
    addChild(m_viz);
    PlaceAt(*m_viz, Vec2(343.486f, 209.247f));
    addChild(m_firstBubble);
    PlaceAt(*m_firstBubble, Vec2(430.405f, 849.898f));
    addChild(m_secondBubble);
    PlaceAt(*m_secondBubble, Vec2(1042.54f, 1805.19f));
    // Added last, so the tint is drawn over Viz and both bubbles.
    addChild(tint);
    PlaceAt(*tint, Vec2(220.0f, 101.0f));
    return true;
}

// The parts run side by side and the longest sets the length: Viz takes 2 x (1 + 1) = 4 s, each
// bubble 2 s. Viz ends where he began, as +300 and -300 cancel out. The bubbles end 1000 higher
// and do not return, so a second run would start them from there.
Scena::FiniteTimeAction* VizLargeTank::CreateAnim() {
    Scena::ActionInterval* float_ = Scena::Sequence::create(
        {Scena::EaseOut::create(Scena::MoveBy::create(1.0f, Vec2(0.0f, 300.0f)), 2.0f),
         Scena::EaseOut::create(Scena::MoveBy::create(1.0f, Vec2(0.0f, -300.0f)), 2.0f)});
    return Scena::Spawn::create(
        {On(m_viz, Scena::Repeat::create(float_, 2)),
         On(m_firstBubble,
            Scena::Repeat::create(Scena::MoveBy::create(1.0f, Vec2(50.0f, 500.0f)), 2)),
         On(m_secondBubble, Scena::MoveBy::create(2.0f, Vec2(-50.0f, 1000.0f)))});
}
