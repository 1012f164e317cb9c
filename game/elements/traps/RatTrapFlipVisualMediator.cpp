/*
 * Builds one board's whole flip, pictures and sounds, as a single action in the constructor, and
 * replays that same instance whenever the trigger state arrives. The constructor holds a reference
 * to it that the destructor gives back.
 */
#include "game/elements/traps/RatTrapFlipVisualMediator.h"

#include "core/level/traps/IntervalTrapElement.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "game/elements/traps/PreparedActions.h"
#include "game/elements/traps/TrapSounds.h"
#include "ui/animation/AnimHelper.h"

#include <vector>

RatTrapFlipVisualMediator::RatTrapFlipVisualMediator(const std::string& side,
                                                     unsigned int trigger,
                                                     const Zaro::RatTrapElement& record)
    : m_trigger(trigger), m_flipTime(record.preActiveDuration + record.activeDuration),
      m_fallTime(record.recoverDuration), m_holdTime(record.afterActiveDuration) {
    const std::string prefix = "Slap_Trap_" + side + "_";
    std::vector<std::string> rise;
    // Six frames share the flip time plus 0.2 s. With a flip time of 0.4 s each frame lasts 0.1 s,
    // the squeak comes at 0.15 s and the hit at 0.4 s. The rise is the longest branch, so the hold
    // starts at 0.6 s.
    for (int i = 0; i <= 5; ++i) {
        rise.push_back(prefix + std::to_string(i) + ".png");
    }
    // Ends on frame 0, the picture the board is created with, so the next flip starts from the
    // same look.
    const std::vector<std::string> fall = {prefix + "6.png", prefix + "7.png", prefix + "0.png"};

    std::vector<Scena::FiniteTimeAction*> steps = {
        Scena::Spawn::create(
            {AnimHelper::CreateAnimationFromFrameNames(rise, (m_flipTime + 0.2f) / 6.0f),
             Scena::Sequence::create({Scena::DelayTime::create(0.15f),
                                      TrapSounds::Global("sound/rattrap/squeak.mp3")}),
             Scena::Sequence::create({Scena::DelayTime::create(m_flipTime),
                                      TrapSounds::Global("sound/rattrap/board_hit.mp3")})}),
        Scena::DelayTime::create(m_holdTime),
        AnimHelper::CreateAnimationFromFrameNames(fall, m_fallTime / 3.0f)};
    // A short hold leaves the board no time to land audibly.
    if (m_holdTime >= 0.5f) {
        steps.push_back(TrapSounds::Global("sound/rattrap/board_down.mp3"));
    }
    m_flip = Scena::Sequence::create(steps);
    m_flip->retain();
}

RatTrapFlipVisualMediator::~RatTrapFlipVisualMediator() {
    m_flip->release();
}

void RatTrapFlipVisualMediator::PlayStateAnimation(unsigned int, unsigned int to) {
    // Compares the low byte only; other states leave a running flip alone.
    if ((to & 0xFFu) == m_trigger) {
        RunItself(m_node, m_flip);
    }
}
