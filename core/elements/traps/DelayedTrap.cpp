/*
 * Runs traps that stay idle until a unit steps on them: ShouldInteract arms the trap and zeroes
 * its clock, and Update then plays a single cycle and disarms it.
 */
#include "core/elements/traps/DelayedTrap.h"

#include "core/level/traps/IntervalTrapElement.h"
#include "core/units/SteerableUnit.h"

namespace Zaro {

bool TriggeredIntervalTrap::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) {
    if (grid != GetTrapElement()->gridPosition || !IsEnabled()) {
        return false;
    }
    if (unit != nullptr && unit->steerable.GetStateManager().IsInDeathState()) {
        return false;
    }
    // Read before arming, because the reset below puts the state back to its resting value.
    const bool hits = GetTrapState() == EIntervalTrapState::Active;
    if (!m_triggered) {
        m_triggered = true;
        // Qualified on purpose: a virtual call would reach DelayedTrap::Reset, which clears the
        // flag set just above.
        BaseIntervalTrap::Reset();
    }
    return hits;
}

DelayedTrap::DelayedTrap(DelayedTrapElement* record, std::unique_ptr<Effect> effect)
    : TriggeredIntervalTrap(record, std::move(effect)), m_delayedRecord(record) {}

void DelayedTrap::Disable() {
    if (m_keepEnabled) {
        return;
    }
    TriggeredIntervalTrap::Disable();
}

void DelayedTrap::Reset() {
    BaseIntervalTrap::Reset();
    m_triggered = false;
}

void DelayedTrap::Update(float seconds) {
    if (!IsEnabled() || !m_triggered) {
        return;
    }
    if (m_startTime < GetIntervalTrapElement()->startOffset) {
        SetTrapState(EIntervalTrapState::Start);
    }
    if (!CountTowardStart(seconds)) {
        return;
    }
    // One firing, no wrap: the trap then rests until it is set off again.
    m_cycleTime += seconds;
    // With 1 s active and 2 s transition the trap is Active for 1 s, then Off, and can be armed
    // again after 3 s.
    if (m_cycleTime >= GetTotalDuration()) {
        m_triggered = false;
    }
    SetTrapState(m_cycleTime < GetIntervalTrapElement()->activeDuration ? EIntervalTrapState::Active
                                                                        : EIntervalTrapState::Off);
}

} // namespace Zaro
