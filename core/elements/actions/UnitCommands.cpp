/*
 * Moves units, sets their spawn points, switches their steering and makes them leave the level.
 * Commands that address a unit by index or client ask the manager whether it exists before
 * fetching it. Leaving is requested through an overtake state on the unit; nothing is removed
 * here.
 */
#include "core/elements/actions/UnitCommands.h"

#include "core/units/CheckpointManager.h"
#include "core/units/SteerableUnitManager.h"

#include <string>

namespace Zaro {

void MoveSteerableCommand::Execute() {
    if (!m_units.HasIndex(m_index)) {
        m_logger.Log(Zavediduver::Logger::WARN,
                     "Attempting to move non existant steerable index " + std::to_string(m_index));
        return;
    }
    SteerableUnit& unit = m_units.GetByIndex(m_index);
    // Old steerings and velocity are cleared as well as the position set, or the unit would carry
    // its former movement on from the new place.
    unit.steerer.ClearSteerings();
    unit.steerable.SetVelocity(GeometryLib::FPoint(0.0f, 0.0f));
    unit.steerable.SetPosition(GeometryLib::PointToFPoint(m_position));
}

void SetSpawnPointCommand::Execute() {
    if (m_units.HasIndex(m_index)) {
        m_checkpoints.SetDefaultSpawnPoint(&m_units.GetByIndex(m_index), m_cell);
    }
}

void ExitLevelCommand::Execute() {
    // A secondary unit is no player: the client the command was made for exits then.
    if (m_triggeringUnit != nullptr && m_units.HasSteerable(m_triggeringUnit)) {
        m_triggeringUnit->steerable.GetStateManager().SetOvertakeState(PlayerState::Exit);
        return;
    }
    // Reached when no unit ran the command or when the one that did is not among the manager's
    // units.
    if (m_units.HasClient(m_clientId)) {
        m_units.GetUnit(m_clientId).steerable.GetStateManager().SetOvertakeState(PlayerState::Exit);
    }
}

void ExitAllLevelCommand::Execute() {
    m_units.ForAllUnitsDo([](unsigned int, SteerableUnit& unit) {
        unit.steerable.GetStateManager().SetOvertakeState(PlayerState::Exit);
    });
}

void DisableAllSteeringCommand::Execute() {
    m_units.ForAllUnitsDo([](unsigned int, SteerableUnit& unit) {
        // Steerings, modifiers and forces are dropped for good: EnableAllSteeringCommand only
        // allows steering again and does not bring them back.
        unit.steerer.ClearSteerings();
        unit.steerer.ClearModifiers();
        unit.steerable.ClearAllForces();
        unit.steerer.DisableSteering();
    });
}

void EnableAllSteeringCommand::Execute() {
    m_units.ForAllUnitsDo([](unsigned int, SteerableUnit& unit) { unit.steerer.EnableSteering(); });
}

} // namespace Zaro
