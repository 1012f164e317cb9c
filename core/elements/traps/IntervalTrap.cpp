#include "core/elements/traps/IntervalTrap.h"

#include "core/level/IntervalTrapElement.h"

#include <cmath>

namespace Zaro {

bool IsRunnableCycle(float totalDuration) {
    return std::isfinite(totalDuration) && totalDuration > 0;
}

bool IntervalTrap::ShouldInteract(const GeometryLib::Point& /*grid*/, SteerableUnit* /*unit*/) {
    if (!IsEnabled()) {
        return IsInitiallyOn();
    }
    return GetTrapState() == EIntervalTrapState::Active;
}

void IntervalTrap::Update(float seconds) {
    const float total = GetTotalDuration();
    if (!IsEnabled() || !IsRunnableCycle(total)) {
        return;
    }
    if (!CountTowardStart(seconds)) {
        return;
    }
    m_cycleTime += seconds;
    if (m_cycleTime >= total) {
        m_cycleTime = TruncatingRemainder(m_cycleTime, total);
    }
    const IntervalTrapElement* record = GetIntervalTrapElement();
    const float rising = record->transitionDuration / 2;
    if (m_cycleTime < rising) {
        SetTrapState(EIntervalTrapState::Start);
    } else if (m_cycleTime < rising + record->activeDuration) {
        SetTrapState(EIntervalTrapState::Active);
    } else if (m_cycleTime < total) {
        SetTrapState(EIntervalTrapState::Exit);
    }
}

float IntervalTrap::GetStartDuration() const {
    return GetIntervalTrapElement()->transitionDuration / 2;
}

float IntervalTrap::GetExitDuration() const {
    return GetIntervalTrapElement()->transitionDuration / 2;
}

bool LineIntervalTrap::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) {
    if (IsEnabled() && grid == GetTrapElement()->gridPosition) {
        const EIntervalTrapState state = GetTrapState();
        if (state == EIntervalTrapState::Start || state == EIntervalTrapState::Active) {
            return true;
        }
    }
    return IntervalTrap::ShouldInteract(grid, unit);
}

} // namespace Zaro
