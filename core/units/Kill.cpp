#include "core/units/Kill.h"

#include "core/units/CheckpointManager.h"
#include "core/units/SteerableUnit.h"
#include "core/units/UnitCell.h"
#include "core/units/WaitThenResetModifier.h"

namespace Zaro {

Kill::Kill(CheckpointManager& checkpoints, GridMap& grid, PlayerState deathState, float wait)
    : m_checkpoints(checkpoints), m_grid(grid), m_deathState(deathState), m_wait(wait) {}

std::unique_ptr<EffectResult> Kill::Apply(SteerableUnit* unit) {
    return KillUnit(unit);
}

void Kill::ClearSteerable() const {
    m_unit->steerer.ClearSteerings();
    m_unit->steerer.ClearModifiers();
    m_unit->steerable.ClearAllForces();
}

std::unique_ptr<EffectResult> Kill::KillUnit(SteerableUnit* unit) {
    // An exit is never replaced by a death. Stopping the unit and starting the respawn wait
    // would take it off its way out and, after the wait, put it back at its checkpoint.
    if (unit->steerable.GetStateManager().IsExiting()) {
        return EffectResult::CreateUnapplied(EffectID::Kill, unit);
    }
    m_unit = unit;
    m_unit->steerable.GetStateManager().SetOvertakeState(m_deathState);
    ClearSteerable();
    SetCheckpointPos();
    CreateKillThenWaitModifier();
    m_unit = nullptr;
    return EffectResult::CreateApplied(EffectID::Kill, unit);
}

void Kill::SetCheckpointPos() {
    m_respawnPosition = GetCellCentre(m_grid, m_checkpoints.GetCheckpointGrid(m_unit));
}

void Kill::CreateKillThenWaitModifier() {
    m_unit->steerer.AppendModifier(
        std::make_unique<WaitThenResetModifier>(m_unit->steerable, m_wait, m_respawnPosition),
        ModifierID::WaitThenReset);
    m_checkpoints.ResetSpawn(m_unit);
}

} // namespace Zaro
