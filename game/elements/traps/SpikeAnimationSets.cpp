// The sets of the traps that are not doors: spikes that shake as a warning and shoot up, the
// scheduled spikes, the slap trap and the red-green trap.
#include "app/AudioEngineEx.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "game/elements/traps/TrapAnimationFactoryImpl.h"
#include "game/elements/traps/TrapSounds.h"
#include "ui/animation/AnimHelper.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The five pictures run from lowest to highest. The first is also the picture that the warning
// lists start from, so the rise follows the shaking without a jump.
const std::vector<std::string> kSpikeRise = {"spike_anim_0001.png", "spike_anim_0002.png",
                                             "spike_anim_0003.png", "spike_anim_0004.png",
                                             "spike_anim_0005.png"};
// Coming down skips pictures 5 and 3 and ends on blank.png, so no spike picture is left standing
// over the grill.
const std::vector<std::string> kSpikeRetract = {"spike_anim_0004.png", "spike_anim_0002.png",
                                                "spike_anim_0001.png", "blank.png"};
// Ten pictures at 1/12 s each make one shake of about 0.83 s, which is then repeated.
const std::vector<std::string> kSpikeWarning = {
    "spike_anim_0001.png",  "spike_anim_0001B.png", "spike_anim_0001C.png",
    "spike_anim_0001D.png", "spike_anim_0001C.png", "spike_anim_0001D.png",
    "spike_anim_0001B.png", "spike_anim_0001C.png", "spike_anim_0001D.png",
    "spike_anim_0001B.png"};
// Seventeen pictures, played at 1/17 s each, last one second in all. This list is played once
// rather than repeated, which is why it ends on blank.png and kSpikeWarning does not.
const std::vector<std::string> kScheduledSpikeWarning = {
    "spike_anim_0001.png",  "spike_anim_0001B.png", "spike_anim_0001C.png",
    "spike_anim_0001D.png", "spike_anim_0001C.png", "spike_anim_0001B.png",
    "spike_anim_0001.png",  "spike_anim_0001B.png", "spike_anim_0001C.png",
    "spike_anim_0001D.png", "spike_anim_0001.png",  "spike_anim_0001B.png",
    "spike_anim_0001C.png", "spike_anim_0001D.png", "spike_anim_0001C.png",
    "spike_anim_0001B.png", "blank.png"};
// The strike stops on picture 6 and the return goes on from 7, ending on picture 1, the one
// TrapFrame0 gives this trap at the start.
const std::vector<std::string> kSlapStrike = {"Slap_Trap_1.png", "Slap_Trap_2.png",
                                              "Slap_Trap_3.png", "Slap_Trap_4.png",
                                              "Slap_Trap_5.png", "Slap_Trap_6.png"};
const std::vector<std::string> kSlapReturn = {"Slap_Trap_7.png", "Slap_Trap_8.png",
                                              "Slap_Trap_9.png", "Slap_Trap_1.png"};
// Each of the two switch lists ends on the picture the other begins with: this one on RedGreen_1,
// the other on RedGreen_4, which is also the trap's first picture. Change them together.
const std::vector<std::string> kRedGreenSwitch = {"RedGreen_4.png", "RedGreen_5.png",
                                                  "RedGreen_6.png", "RedGreen_1.png"};
const std::vector<std::string> kRedGreenSwitchBack = {"RedGreen_1.png", "RedGreen_2.png",
                                                      "RedGreen_3.png", "RedGreen_4.png"};

// A set holds finite actions, so the warning that shakes until the trap's next state stops it
// repeats for longer than any floor lasts (about a day).
Scena::FiniteTimeAction* RepeatUntilStopped(Scena::ActionInterval* action) {
    // With the 0.83 s warning, 100000 repeats come to about 83,000 s, or 23 hours.
    return Scena::Repeat::create(action, 100000);
}

const std::string kStopSound = "sound/redgreen/stop.mp3";
const std::string kGoSound = "sound/redgreen/go.mp3";

} // namespace

TrapAnimations TrapAnimationFactoryImpl::CreateDelayedKillTrapAnimation() const {
    const Zaro::IntervalTrapElement& element = IntervalElement();
    // Both lists are loaded ahead because the file to play is drawn when the action runs, so which
    // one will be needed is not known here.
    for (const auto* files : {&TrapSounds::SpikeUpSounds(), &TrapSounds::SpikeDownSounds()}) {
        for (const std::string& file : *files) {
            AudioEngineEx::Preload(file);
        }
    }
    const float active = element.activeDuration;
    // Rise and retraction each take 15% of the active time, but at least 0.1 s. For 2 s that gives
    // 0.3 up, 1.4 standing and 0.3 down, 2 s in total. For 0.1 s the minimum applies, standing
    // time is 0, and the movement lasts 0.2 s, longer than the active time.
    const float rise = std::max(0.15f * active, 0.1f);
    // An active time under two rises leaves no standing time rather than a negative one, so
    // the spikes come straight down again.
    const float stand = std::max(active - 2.0f * rise, 0.0f);

    TrapAnimations set;
    set.showAnim = CreateShowAnimation();
    set.hideAnim = CreateHideAnimation();
    set.stateAnim0 = RepeatUntilStopped(
        AnimHelper::CreateAnimationFromFrameNames(kSpikeWarning, 1.0f / 12.0f));
    // Rise, stand and retraction all belong to this one state, so stateAnim2 is left unset. The
    // sound callbacks are instant and add nothing to the sum of the three durations.
    set.stateAnim1 = Scena::Sequence::create(
        {TrapSounds::RandomPositional(m_node, TrapSounds::SpikeUpSounds()),
         FramesOver(kSpikeRise, rise), Scena::DelayTime::create(stand),
         TrapSounds::RandomPositionalIfActiveLong(m_node, TrapSounds::SpikeDownSounds(), element),
         FramesOver(kSpikeRetract, rise)});
    set.stateAnim3 = FramesOver({"blank.png"}, rise / 4.0f);
    return set;
}

TrapAnimations TrapAnimationFactoryImpl::CreateScheduledTrap_1Animation() const {
    // Called for its check alone: it throws when the record is not a scheduled one. The result is
    // not needed because the timings below are fixed and take nothing from the record.
    ScheduledElement();
    TrapAnimations set;
    set.showAnim = CreateShowAnimation();
    set.hideAnim = CreateHideAnimation();
    set.stateAnim0 = AnimHelper::CreateAnimationFromFrameNames(kScheduledSpikeWarning, 1.0f / 17.0f);
    // Five pictures at 0.03 s take 0.15 s, the same time as the burst from CreateFloatiesAnim. The
    // retraction below has four pictures and takes 0.12 s.
    set.stateAnim1 = Scena::Sequence::create(
        {TrapSounds::Positional(m_node, "sound/spike/down1.mp3"),
         AnimHelper::CreateAnimationFromFrameNames(kSpikeRise, 0.03f)});
    set.stateAnim2 = AnimHelper::CreateAnimationFromFrameNames(kSpikeRetract, 0.03f);
    set.stateAnim3 = AnimHelper::CreateAnimationFromFrameNames({"blank.png"}, 0.0f);
    return set;
}

TrapAnimations TrapAnimationFactoryImpl::CreateAdvancedKillTrapAnimation() const {
    const float active = IntervalElement().activeDuration;
    // The slap pictures are drawn off their centre; every later user of these shared frames
    // sees the offset too.
    for (int i = 1; i <= 9; ++i) {
        // The loop runs for each trap built, but it sets a fixed offset rather than adding to the
        // old one. Pictures the cache does not have are skipped.
        Scena::SpriteFrame* frame = GetFrameByName("Slap_Trap_" + std::to_string(i) + ".png");
        if (frame != nullptr) {
            frame->setOffset(Scena::Vec2(-103.0f, -44.0f));
        }
    }
    TrapAnimations set;
    // The shares 0.3, 0.4 and 0.3 add up to the active time. With 1 s, the six strike pictures
    // last 0.05 s each, the hold 0.4 s, and the four return pictures 0.075 s each.
    set.stateAnim1 =
        Scena::Sequence::create({FramesOver(kSlapStrike, 0.3f * active),
                                 Scena::DelayTime::create(0.4f * active),
                                 FramesOver(kSlapReturn, 0.3f * active)});
    return set;
}

TrapAnimations TrapAnimationFactoryImpl::CreateRedGreenTrapAnimation() const {
    const Zaro::IntervalTrapElement& element = IntervalElement();
    AudioEngineEx::Preload(kGoSound);
    AudioEngineEx::Preload(kStopSound);
    const float transition = element.transitionDuration;
    // One sixteenth for the switch and seven for the wait make half the transition. With 1.6 s,
    // change is 0.1 and wait is 0.7, so stateAnim0 and stateAnim2 last 0.8 s each.
    const float change = transition / 16.0f;
    const float wait = 7.0f * transition / 16.0f;

    TrapAnimations set;
    set.showAnim = CreateShowAnimation();
    set.hideAnim = CreateHideAnimation();
    // The wait comes first here and last in stateAnim2, so both switches lie directly against the
    // active time between them.
    set.stateAnim0 =
        Scena::Sequence::create({Scena::DelayTime::create(wait), TrapSounds::Global(kStopSound),
                                 FramesOver(kRedGreenSwitch, change)});
    set.stateAnim1 = Scena::DelayTime::create(element.activeDuration);
    set.stateAnim2 =
        Scena::Sequence::create({TrapSounds::Global(kGoSound),
                                 FramesOver(kRedGreenSwitchBack, change),
                                 Scena::DelayTime::create(wait)});
    return set;
}
