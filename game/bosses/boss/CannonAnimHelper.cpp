/*
 * Turns a fire time into the actions that animate a beam chunk. CountsFor works out how often the
 * short loops must repeat, small builders make the single parts, and the three Create methods
 * combine them. Parts without a target, such as the opening and the pulses, act on the node that
 * runs the result, while the others are targeted at the sprites passed in. Nothing is started
 * here.
 */
#include "game/bosses/boss/CannonAnimHelper.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"
#include "game/bosses/boss/BossActions.h"

using namespace Scena;

namespace {

constexpr float kFrame = 1.0f / 24.0f;
// A colour cycle step is halved until it is this short.
constexpr float kLongestCycleStep = 0.05f;

const Color3B kCycle[8] = {{255, 255, 150}, {150, 255, 255}, {150, 150, 255}, {255, 150, 255},
                           {255, 150, 150}, {255, 255, 150}, {150, 255, 150}, {150, 255, 255}};

FiniteTimeAction* ColourCycle(const CannonAnimHelper::Counts& counts) {
    std::vector<FiniteTimeAction*> tints;
    for (const Color3B& colour : kCycle) {
        tints.push_back(TintTo::create(counts.cycleStep, colour.r, colour.g, colour.b));
    }
    return Repeat::create(Sequence::create(tints), counts.cycles);
}

FiniteTimeAction* Pulses(const CannonAnimHelper::Counts& counts) {
    // 0.8 * 1.25 = 1, so a pulse of 0.1 s ends at the width it began with and repeats do not
    // drift.
    return Repeat::create(Sequence::create({ScaleBy::create(0.05f, 0.8f, 1.0f),
                                            ScaleBy::create(0.05f, 1.25f, 1.0f)}),
                          counts.pulses);
}

FiniteTimeAction* Opening() {
    // The step of no duration sets the width to a tenth at once, whatever it was before. Ending at
    // 1 gives the relative pulses their base.
    return Sequence::create({ScaleTo::create(0.0f, 0.1f, 1.0f), ScaleTo::create(0.05f, 1.0f, 1.0f)});
}

// Leaves the node at zero width. Only an absolute scale such as the one in Opening brings it back,
// since multiplying zero would not.
FiniteTimeAction* Closing() { return ScaleTo::create(0.05f, 0.0f, 1.0f); }

FiniteTimeAction* MiddleFrames(const CannonAnimHelper::Counts& counts) {
    return Repeat::create(BossActions::Frames(BossActions::Numbered4("Laser_Middle_", 1, 4), kFrame),
                          counts.frameLoops);
}

std::vector<std::string> WithBlank(std::vector<std::string> names) {
    names.push_back("blank.png");
    return names;
}

} // namespace

CannonAnimHelper::Counts CannonAnimHelper::CountsFor(float d) {
    // Must come before the halving loop below, which would never end on an infinite d.
    d = BossActions::NonNegative(d);
    Counts counts;
    // A loop of four frames lasts 4/24 s, so d = 1 asks for 6 loops; the splash's three frames
    // below ask for 8.
    counts.frameLoops = BossActions::BoundedCount(d / (4.0f / 24.0f));
    // Comes to d / 0.1: d = 1 gives 0.9 / 0.1 + 1 = 10 pulses, and d = 0 gives none.
    counts.pulses = BossActions::BoundedCount((d - 0.1f) / 0.1f + 1.0f);
    counts.cycleStep = d / 8.0f;
    while (counts.cycleStep > kLongestCycleStep) {
        counts.cycleStep /= 2.0f;
        ++counts.cycles;
    }
    counts.splashLoops = BossActions::BoundedCount(d / (3.0f / 24.0f));
    return counts;
}

FiniteTimeAction* CannonAnimHelper::CreateMiddleAnim(float d, Sprite* middle, Sprite* softShadow) {
    const Counts counts = CountsFor(d);
    // Here the middle sprite sits inside the chunk, so it opens, pulses and closes with the
    // chunk's own scale and needs just its frames.
    return Sequence::create(
        {Opening(),
         Spawn::create({TargetedAction::create(softShadow, ColourCycle(counts)), Pulses(counts),
                        TargetedAction::create(middle, MiddleFrames(counts))}),
         Closing()});
}

FiniteTimeAction* CannonAnimHelper::CreateMiddleAnimSeparate(float d, Sprite* middle,
                                                             Sprite* softShadow) {
    const Counts counts = CountsFor(d);
    // The middle sprite is outside the chunk here and the chunk's scale does not reach it, so it
    // gets its own opening, pulses and closing. Both sides use the same counts, which keeps them
    // in step.
    return Spawn::create(
        {Sequence::create({Opening(),
                           Spawn::create({TargetedAction::create(softShadow, ColourCycle(counts)),
                                          Pulses(counts)}),
                           Closing()}),
         TargetedAction::create(
             middle, Sequence::create({Opening(), Spawn::create({Pulses(counts), MiddleFrames(counts)}),
                                       Closing()}))});
}

FiniteTimeAction* CannonAnimHelper::CreateSplashAnim(float d, Sprite* splash, Sprite* backSplash) {
    const Counts counts = CountsFor(d);
    auto loop = [&](const char* prefix) {
        return Repeat::create(BossActions::Frames(BossActions::Numbered4(prefix, 1, 3), kFrame),
                              counts.splashLoops);
    };
    auto ending = [](const char* prefix) {
        return BossActions::Frames(WithBlank(BossActions::Numbered4(prefix, 4, 6)), kFrame);
    };
    // Frames 1 to 3 loop for about d, then 4 to 6 and blank.png play once, adding 4/24 s, about
    // 0.17 s. The colour cycle can run alongside on the back splash because it changes the tint
    // and not the frame.
    return Spawn::create(
        {Sequence::create({Spawn::create({TargetedAction::create(splash, loop("Laser_Splash_")),
                                          TargetedAction::create(backSplash, loop("Laser_Splash_B_"))}),
                           Spawn::create({TargetedAction::create(splash, ending("Laser_Splash_")),
                                          TargetedAction::create(backSplash, ending("Laser_Splash_B_"))})}),
         TargetedAction::create(backSplash, ColourCycle(counts))});
}
