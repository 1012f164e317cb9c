/*
 * Throws one node by running a spin, a straight move and a hop on it at the same time. The four
 * public variants differ only in the numbers and switches they hand to RunThrow. One draw, q, sets
 * the duration and scales the spin, the distance and the height, so a stronger throw also lasts
 * longer. Nothing here removes the node or restores its position, rotation or opacity;
 * DeathExplodeFrame2D resets the parts before each throw.
 */
#include "game/characters/ExplodeHelper.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Node.h"

#include <cmath>
#include <cstdlib>

namespace {

// u in [0, 1) from one draw of the C generator, whose largest value is 2^31 - 1 here.
float Unit() { return static_cast<float>(std::rand()) / 2147483648.0f; }
float Signed() { return 2.0f * Unit() - 1.0f; }
// Zero stays zero, so a flat throw with gz = 0 gets no minimum push in depth.
float Sign(float value) { return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f); }

struct Throw {
    float reach;   // the part of the throw that grows with q
    float minimum; // the part every throw has
    float hopReach;
    float hopMinimum;
    bool depth;
    bool bounce;
};

void RunThrow(Scena::Node* node, const Throw& kind) {
    // Lets the fade reach the children of the part as well.
    node->setCascadeOpacityEnabled(true);
    const float q = Signed();
    const float seconds = 0.7f * std::fabs(q) + 0.3f;
    // The 2D layer turns about the screen's axis only, so one spin serves every variant.
    Scena::ActionInterval* spin =
        Scena::EaseOut::create(Scena::RotateBy::create(seconds, q * 1080.0f * Signed()), 3);
    const float gx = Signed();
    const float gy = Signed();
    const float gz = kind.depth ? Signed() : 0.0f;
    // With reach 250 and minimum 125, gx = 0.5 and q = 0.8 give 100 + 125 = 225. A negative q
    // works against the minimum: q = -0.8 gives -100 + 125 = 25.
    const Scena::Vec3 away{gx * q * kind.reach + Sign(gx) * kind.minimum,
                           gy * q * kind.reach + Sign(gy) * kind.minimum,
                           gz * q * kind.reach + Sign(gz) * kind.minimum};
    Scena::ActionInterval* thrown =
        Scena::EaseOut::create(Scena::MoveBy::create(seconds, away), 3);
    const float height = std::fabs(q) * kind.hopReach + kind.hopMinimum;
    Scena::ActionInterval* hop = nullptr;
    // The bouncing hop returns to its starting height and takes 1.25 times `seconds`, outlasting
    // the throw. The other ends half its height below the start, exactly when the throw ends, and
    // its ease rate of 8 keeps the part nearly opaque until late in the fall.
    if (kind.bounce) {
        hop = Scena::Sequence::create(
            {Scena::EaseOut::create(Scena::MoveBy::create(seconds / 4, Scena::Vec2(0, height)), 3),
             Scena::EaseBounceOut::create(
                 Scena::MoveBy::create(seconds, Scena::Vec2(0, -height)))});
    } else {
        hop = Scena::Sequence::create(
            {Scena::EaseOut::create(Scena::MoveBy::create(seconds / 3, Scena::Vec2(0, height)), 3),
             Scena::Spawn::create(
                 {Scena::EaseIn::create(
                      Scena::MoveBy::create(2 * seconds / 3, Scena::Vec2(0, -1.5f * height)), 2),
                  Scena::EaseIn::create(Scena::FadeOut::create(2 * seconds / 3), 8)})});
    }
    Scena::FiniteTimeAction* all = Scena::Spawn::create({spin, thrown, hop});
    if (kind.bounce) {
        all = Scena::Sequence::create(
            {all, Scena::DelayTime::create(2.0f), Scena::FadeOut::create(1.0f)});
    }
    node->runAction(all);
}

} // namespace

void ExplodeHelper::RunExplodeNoBounce2D(Scena::Node* node) {
    RunThrow(node, {250, 125, 150, 50, false, false});
}

void ExplodeHelper::RunExplodeWithBounce2D(Scena::Node* node) {
    RunThrow(node, {400, 200, 300, 100, false, true});
}

void ExplodeHelper::RunExplodeNoBounce3D(Scena::Node* node) {
    RunThrow(node, {400, 200, 300, 100, true, false});
}

void ExplodeHelper::RunExplodeWithBounce3D(Scena::Node* node) {
    RunThrow(node, {400, 200, 300, 100, true, true});
}
