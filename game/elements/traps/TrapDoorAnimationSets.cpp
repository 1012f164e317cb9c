// The trap doors' sets: a door that opens, stays open while it kills and closes again, in
// time with the durations of its record.
#include "app/AudioEngineEx.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/level/traps/ScheduledTrapElement.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "game/elements/traps/FourPanelTrapDoorVisualMediator.h"
#include "game/elements/traps/TrapAnimationFactoryImpl.h"
#include "game/elements/traps/TrapSounds.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Opening ends on blank.png and closing starts with it, so the door stays out of sight between the
// two. Closing finishes on Trap_Door_1.png, the picture opening starts from, which lets the cycle
// repeat without a jump. The countdown lists below follow the same pattern.
const std::vector<std::string> kDoorOpening = {"Trap_Door_1.png", "Trap_Door_2.png",
                                               "Trap_Door_3.png", "Trap_Door_4.png", "blank.png"};
const std::vector<std::string> kDoorClosing = {"blank.png",       "Trap_Door_5.png",
                                               "Trap_Door_6.png", "Trap_Door_7.png",
                                               "Trap_Door_8.png", "Trap_Door_9.png",
                                               "Trap_Door_1.png"};
const std::vector<std::string> kCountdownOpening = {"CTrap_Door_1.png", "CTrap_Door_2.png",
                                                    "CTrap_Door_3.png", "CTrap_Door_4.png",
                                                    "blank.png"};
const std::vector<std::string> kCountdownClosing = {
    "blank.png",        "CTrap_Door_5.png", "CTrap_Door_6.png", "CTrap_Door_7.png",
    "CTrap_Door_8.png", "CTrap_Door_9.png", "CTrap_Door_1.png"};

const std::string kOpenSound = "sound/trapdoor/open.mp3";
const std::string kCloseSound = "sound/trapdoor/close.mp3";
const std::string kExplosionSound = "sound/boss/bomb/explosion.mp3";
const std::string kFireBurstSound = "sound/boss/bomb/fire_burst.mp3";

} // namespace

TrapAnimations TrapAnimationFactoryImpl::DoorSet(const std::vector<std::string>& opening,
                                                 const std::vector<std::string>& closing) const {
    // The record is checked first, so one of the wrong class throws before any sound is loaded.
    const Zaro::IntervalTrapElement& element = IntervalElement();
    AudioEngineEx::Preload(kOpenSound);
    AudioEngineEx::Preload(kCloseSound);
    // Opening and closing each last half the transition, the core's time in starting and in
    // exiting; the door pictures take at most 0.1 s of it, at the end of the opening.
    const float transition = element.transitionDuration;
    // A transition of 1 s gives door 0.1 and wait 0.4, together the half of 0.5 s. One of 0.2 s
    // gives 0.05 and 0.05. As door is at most a quarter of a nonzero transition, wait cannot fall
    // below zero. A transition of 0 still gets 0.1 s of pictures with no wait.
    const float door = transition == 0.0f ? 0.1f : std::min(transition / 4.0f, 0.1f);
    const float wait = transition == 0.0f ? 0.0f : transition / 2.0f - door;

    TrapAnimations set;
    set.showAnim = CreateShowAnimation();
    set.hideAnim = CreateHideAnimation();
    // Waiting comes first so that the door is fully open just as the active time begins. The sound
    // starts with the pictures, not with the wait.
    set.stateAnim0 = Scena::Sequence::create({Scena::DelayTime::create(wait),
                                              TrapSounds::Positional(m_node, kOpenSound),
                                              FramesOver(opening, door)});
    set.stateAnim1 = Scena::DelayTime::create(element.activeDuration);
    // After an active time of 0.5 s or less the door closes silently. The limit itself is treated
    // differently for spikes: at exactly 0.5 s RandomPositionalIfActiveLong does play its sound.
    if (element.activeDuration > 0.5f) {
        set.stateAnim2 = Scena::Sequence::create({FramesOver(closing, door),
                                                  TrapSounds::Positional(m_node, kCloseSound),
                                                  Scena::DelayTime::create(wait)});
    } else {
        set.stateAnim2 =
            Scena::Sequence::create({FramesOver(closing, door), Scena::DelayTime::create(wait)});
    }
    // The same closing as stateAnim2, but with its sound whatever the active time is.
    set.stateAnim3 = Scena::Sequence::create({FramesOver(closing, door),
                                              TrapSounds::Positional(m_node, kCloseSound),
                                              Scena::DelayTime::create(wait)});
    return set;
}

TrapAnimations TrapAnimationFactoryImpl::CreateIntervalKillTrapAnimation() const {
    return DoorSet(kDoorOpening, kDoorClosing);
}

TrapAnimations TrapAnimationFactoryImpl::CreateCountdownIntervalKillTrap() const {
    return DoorSet(kCountdownOpening, kCountdownClosing);
}

TrapAnimations TrapAnimationFactoryImpl::CreateBombableIntervalTrapAnimation() const {
    // The explosion sounds belong to stateAnim5 and are loaded here because DoorSet loads just the
    // door's own two.
    AudioEngineEx::Preload(kExplosionSound);
    AudioEngineEx::Preload(kFireBurstSound);
    TrapAnimations set = CreateIntervalKillTrapAnimation();
    // DoorSet fills states 0 to 3, so adding the explosion as state 5 replaces nothing.
    set.stateAnim5 = CreateTrapDoorExplosion();
    return set;
}

TrapAnimations TrapAnimationFactoryImpl::CreateScheduledTrap_0Animation() const {
    const Zaro::ScheduledTrapElement& element = ScheduledElement();
    AudioEngineEx::Preload(kOpenSound);
    AudioEngineEx::Preload(kCloseSound);
    // Here opening and closing each take the whole transition, not half of it as in DoorSet, and
    // there is no wait. With 0.7 s the five opening pictures last 0.14 s each and the seven
    // closing ones 0.1 s.
    const float time = element.transitionDuration;

    TrapAnimations set;
    set.showAnim = CreateShowAnimation();
    set.hideAnim = CreateHideAnimation();
    set.stateAnim0 = Scena::Sequence::create(
        {TrapSounds::Positional(m_node, kOpenSound), FramesOver(kDoorOpening, time)});
    // States 2 and 3 show the same closing and differ in the sound, which state 3 alone plays.
    // stateAnim1 is left unset, so the active time has no action of its own.
    set.stateAnim2 = Scena::Sequence::create({FramesOver(kDoorClosing, time)});
    set.stateAnim3 = Scena::Sequence::create(
        {TrapSounds::Positional(m_node, kCloseSound), FramesOver(kDoorClosing, time)});
    return set;
}
