/*
 * Applies one shared Kill to each unit the manager visits; the results are dropped, so a unit
 * refused because it is exiting passes silently.
 */
#include "core/units/KillAllCommand.h"

#include "core/units/SteerableUnitManager.h"

namespace Zaro {

KillAllCommand::KillAllCommand(SteerableUnitManager& units, CheckpointManager& checkpoints,
                               GridMap& grid, PlayerState deathState, float wait)
    : m_units(units), m_kill(checkpoints, grid, deathState, wait) {}

void KillAllCommand::Execute() {
    m_units.ForAllUnitsDo([this](unsigned int, SteerableUnit& unit) { m_kill.Apply(&unit); });
}

} // namespace Zaro
