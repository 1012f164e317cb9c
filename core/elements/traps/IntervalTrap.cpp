/*
 * Answers whether an interval trap hits and runs its cycle while it is enabled.
 */
#include "core/elements/traps/IntervalTrap.h"

#include "core/level/traps/IntervalTrapElement.h"

namespace Zaro {

bool IntervalTrap::ShouldInteract(const GeometryLib::Point& /*grid*/, SteerableUnit* /*unit*/) {
    // A disabled trap is not simply harmless: one that is initially on goes on hitting.
    if (!IsEnabled()) {
        return IsInitiallyOn();
    }
    return GetTrapState() == EIntervalTrapState::Active;
}

void IntervalTrap::Update(float seconds) {
    if (IsEnabled()) {
        RunCycle(seconds);
    }
}

float IntervalTrap::GetStartDuration() const {
    return GetIntervalTrapElement()->transitionDuration / 2;
}

float IntervalTrap::GetExitDuration() const {
    return GetIntervalTrapElement()->transitionDuration / 2;
}

bool LineIntervalTrap::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) {
    // On its own position cell the line trap hits from the Start state on. Elsewhere, and in other
    // states, the general rule decides.
    if (IsEnabled() && grid == GetTrapElement()->gridPosition) {
        const EIntervalTrapState state = GetTrapState();
        if (state == EIntervalTrapState::Start || state == EIntervalTrapState::Active) {
            return true;
        }
    }
    return IntervalTrap::ShouldInteract(grid, unit);
}

} // namespace Zaro
