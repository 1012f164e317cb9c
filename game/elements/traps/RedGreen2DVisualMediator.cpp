/*
 * Schedules each switch of the sign ahead of time: on entering a state it starts a delay, a sound
 * and a fade timed from the record's durations, with the bar moving alongside. A later state
 * therefore often has nothing to start, because the earlier one has already queued the change.
 */
#include "game/elements/traps/RedGreen2DVisualMediator.h"

#include "app/AudioEngineEx.h"
#include "app/PositionAudioEngine.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "game/elements/traps/RedGreenSign.h"

#include <algorithm>
#include <string>

namespace {

const std::string kStopSound = "sound/redgreen/stop.mp3";
const std::string kGoSound = "sound/redgreen/go.mp3";

} // namespace

RedGreen2DVisualMediator::RedGreen2DVisualMediator(RedGreenSign* sign,
                                                   const Zaro::IntervalTrapElement* element)
    : MapElement2DVisualMediator(sign, CreateShowHideAnim()), m_element(element), m_sign(sign) {
    AudioEngineEx::Preload(kStopSound);
    AudioEngineEx::Preload(kGoSound);
}

void RedGreen2DVisualMediator::ShowStartingState(unsigned int state) {
    // State 1 is the live one; every other value shows the man.
    m_sign->ShowAtOnce((state & 0xFFu) == 1 ? RedGreenSign::Face::Hand : RedGreenSign::Face::Man);
}

void RedGreen2DVisualMediator::PlayStateAnimation(unsigned int from, unsigned int to) {
    const float on = m_element->activeDuration;
    const float off = m_element->transitionDuration;
    const bool fromIdle = (from & 0xFFu) == 3;
    RedGreenSign* sign = m_sign;
    const auto sound = [sign](const std::string& file) {
        return Scena::CallFunc::create(
            [sign, file] { PositionAudioEngine::Get().PlayEffect(sign, file, 0.4f); });
    };
    switch (to & 0xFFu) {
    case 0:
        // Coming out of idle, the wait is half of `off`. With off = 2 the stop sound plays at 0.9
        // s, red is complete at 1 s and the bar is empty at 1 s. From any other state nothing is
        // started, and actions already running carry on.
        if (fromIdle) {
            const float d = std::max(off / 2.0f - 0.1f, 0.0f);
            sign->runAction(
                Scena::Sequence::create({sign->Green(0.0f), Scena::DelayTime::create(d),
                                         sound(kStopSound), sign->Red(std::min(d, 0.1f))}));
            sign->runAction(sign->Progress(off / 2.0f, 0.0f));
        }
        break;
    case 1:
        if (fromIdle) {
            sign->runAction(sign->Red(0.0f));
        } else {
            // With on = 3 the go sound plays at 2.9 s and green is complete at 3 s. For short
            // phases the clamps keep the delay and the fade from going below zero: on = 0.05 gives
            // 0 for both.
            const float d = std::max(on - 0.1f, 0.0f);
            const float t = on < 0.1f ? 0.0f : std::min(0.1f, d);
            sign->runAction(Scena::Sequence::create(
                {Scena::DelayTime::create(d), sound(kGoSound), sign->Green(t)}));
        }
        sign->runAction(sign->Progress(on - 0.05f, 100.0f));
        break;
    case 2: {
        const float d = std::max(off - 0.1f, 0.0f);
        sign->runAction(Scena::Sequence::create(
            {Scena::DelayTime::create(d), sound(kStopSound), sign->Red(std::min(d, 0.1f))}));
        sign->runAction(sign->Progress(d, 0.0f));
        break;
    }
    case 3:
        // Fades and bar moves all run on the sign, so this cancels every queued switch; otherwise
        // a pending red could still appear over the idle green. The bar stays at the level it had
        // reached.
        sign->stopAllActions();
        sign->runAction(sign->Green(0.0f));
        break;
    default:
        break;
    }
}
