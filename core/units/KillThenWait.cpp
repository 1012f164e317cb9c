/*
 * Puts a state test and a cell test in front of Kill's procedure; KillUnit then calls the virtual
 * ClearSteerable, the one step the slow-stop variant changes.
 */
#include "core/units/KillThenWait.h"

#include "core/units/SteerableUnit.h"
#include "core/units/UnitCell.h"

namespace Zaro {

KillThenWait::KillThenWait(CheckpointManager& checkpoints, GridMap& grid, const Cells& cells,
                           PlayerState deathState, float wait)
    : Kill(checkpoints, grid, deathState, wait), m_cells(cells) {}

// m_ownCells is declared before m_cells, so the set is built by the time the reference binds to
// it.
KillThenWait::KillThenWait(CheckpointManager& checkpoints, GridMap& grid,
                           const GeometryLib::Point& cell, PlayerState deathState, float wait)
    : Kill(checkpoints, grid, deathState, wait), m_ownCells{cell}, m_cells(m_ownCells) {}

std::unique_ptr<EffectResult> KillThenWait::Apply(SteerableUnit* unit) {
    if (!ShouldApply(unit)) {
        return EffectResult::CreateUnapplied(EffectID::Kill, unit);
    }
    return KillUnit(unit);
}

bool KillThenWait::ShouldApply(SteerableUnit* unit) const {
    if (unit->steerable.GetStateManager().IsOvertakeState()) {
        return false;
    }
    return m_cells.count(GetUnitCell(m_grid, unit->steerable)) != 0;
}

// Works only inside KillUnit, which sets m_unit beforehand and nulls it afterwards. No
// ClearAllForces here, unlike the base.
void SlowStopKillThenWait::ClearSteerable() const {
    m_unit->steerer.ClearSteerings();
    m_unit->steerable.GetStateManager().ClearStates();
    m_unit->steerer.ClearModifiers();
}

} // namespace Zaro
