/*
 * Runs the normal door cycle until the blown-up flag is set, then replaces it with a blast clock
 * that ends in the broken state.
 */
#include "core/elements/traps/bombs/BombableIntervalTrap.h"

namespace Zaro {

namespace {

// Seconds a blown-up door shows the blast before it shows itself broken.
constexpr float kBlastDuration = 0.5f;

} // namespace

bool BombableIntervalTrap::ShouldInteract(const GeometryLib::Point& /*grid*/,
                                          SteerableUnit* /*unit*/) {
    if (!IsEnabled()) {
        return false;
    }
    const EIntervalTrapState state = GetTrapState();
    return state == EIntervalTrapState::Active || state == EIntervalTrapState::Broken;
}

void BombableIntervalTrap::Update(float seconds) {
    if (!IsEnabled()) {
        return;
    }
    // Blowup only sets the flag; the state changes here on the next enabled update, active until
    // 0.5 s and broken from then on.
    if (m_blownUp) {
        m_blownTime += seconds;
        SetTrapState(m_blownTime < kBlastDuration ? EIntervalTrapState::Active
                                                  : EIntervalTrapState::Broken);
        return;
    }
    RunCycle(seconds);
}

void BombableIntervalTrap::Disable() {
    if (!m_blownUp) {
        BaseIntervalTrap::Disable();
    }
}

void BombableIntervalTrap::Reset() {
    BaseIntervalTrap::Reset();
    m_blownUp = false;
    // Left standing, the old time would cut the next blast short.
    m_blownTime = 0;
}

} // namespace Zaro
