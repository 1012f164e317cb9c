/*
 * Runs a bomb's single pass through its timed states and, in the last moments of the fall, looks
 * in the map it was given for an open trap door to fall into. Update drives both, and once m_done
 * or m_fallen is set it changes nothing more.
 */
#include "core/elements/traps/bombs/Bomb.h"

#include "core/level/traps/IntervalTrapElement.h"

namespace Zaro {

namespace {

// Seconds before landing during which the bomb can fall into an open trap door.
constexpr float kFallWindow = 0.06f;

} // namespace

bool Bomb::ShouldInteract(const GeometryLib::Point& /*grid*/, SteerableUnit* /*unit*/) {
    return IsEnabled() && GetTrapState() == EIntervalTrapState::Active;
}

void Bomb::Update(float seconds) {
    if (!IsEnabled() || m_done || m_fallen) {
        return;
    }
    m_cycleTime += seconds;
    const IntervalTrapElement& record = *GetIntervalTrapElement();
    // With an offset of 1, an active time of 0.5 and a transition of 0.25, the bomb falls until 1,
    // explodes until 1.5, smokes until 1.75 and is then off.
    if (m_cycleTime < record.startOffset) {
        if (!DidBombFallIntoTrap()) {
            SetTrapState(EIntervalTrapState::Start);
        }
        return;
    }
    if (m_cycleTime < record.startOffset + record.activeDuration) {
        SetTrapState(EIntervalTrapState::Active);
    } else if (m_cycleTime <
               record.startOffset + record.activeDuration + record.transitionDuration) {
        SetTrapState(EIntervalTrapState::Exit);
    } else {
        m_done = true;
        SetTrapState(EIntervalTrapState::Off);
    }
}

void Bomb::Reset() {
    // The base reset is skipped so that the last state stays; neither flag is cleared.
    if (m_done || m_fallen) {
        m_cycleTime = 0;
        m_startTime = 0;
        return;
    }
    BaseIntervalTrap::Reset();
}

bool Bomb::DidBombFallIntoTrap() {
    if (m_bombableTraps == nullptr ||
        GetIntervalTrapElement()->startOffset - m_cycleTime > kFallWindow) {
        return false;
    }
    const auto found = m_bombableTraps->find(GetTrapElement()->gridPosition);
    if (found == m_bombableTraps->end() || found->second == nullptr ||
        found->second->GetTrapState() != EIntervalTrapState::Active) {
        return false;
    }
    found->second->Blowup();
    if (m_blewUpCallback) {
        m_blewUpCallback();
    }
    // Update must not write the start state over this one, which is why it checks the result.
    SetTrapState(EIntervalTrapState::Announce);
    m_fallen = true;
    return true;
}

} // namespace Zaro
