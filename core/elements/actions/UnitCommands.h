#pragma once

#include "core/units/UnitTriggeredCommand.h"
#include "foundation/geometry/Point.h"
#include "foundation/utilities/Command.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>

namespace Zaro {

class CheckpointManager;
class SteerableUnitManager;

// Places the unit at an index of the unit manager's order at a map point, stopped. An index
// without a unit is logged.
class MoveSteerableCommand : public Zavediduver::Command {
public:
    MoveSteerableCommand(SteerableUnitManager& units, uint32_t index, GeometryLib::Point position)
        : m_units(units), m_index(index), m_position(position) {}

    void Execute() override;

private:
    SteerableUnitManager& m_units;
    uint32_t m_index;
    GeometryLib::Point m_position;
    Zavediduver::Logger m_logger;
};

// Gives the unit at an index its own spawn cell; an index without a unit is ignored.
class SetSpawnPointCommand : public Zavediduver::Command {
public:
    SetSpawnPointCommand(SteerableUnitManager& units, CheckpointManager& checkpoints,
                         uint32_t index, GeometryLib::Point cell)
        : m_units(units), m_checkpoints(checkpoints), m_index(index), m_cell(cell) {}

    void Execute() override;

private:
    SteerableUnitManager& m_units;
    CheckpointManager& m_checkpoints;
    uint32_t m_index;
    GeometryLib::Point m_cell;
};

// The unit of one client leaves the level, or the player unit that ran the command when one
// did; a client without a unit is ignored.
class ExitLevelCommand : public Zavediduver::Command, public UnitTriggeredCommand {
public:
    ExitLevelCommand(SteerableUnitManager& units, unsigned int clientId)
        : m_units(units), m_clientId(clientId) {}

    // The unit that ran the command exits in place of the client it was made for.
    void SetTriggeringUnit(SteerableUnit* unit) override { m_triggeringUnit = unit; }
    void Execute() override;

private:
    SteerableUnitManager& m_units;
    unsigned int m_clientId;
    SteerableUnit* m_triggeringUnit = nullptr;
};

// Every unit leaves the level together.
class ExitAllLevelCommand : public Zavediduver::Command {
public:
    explicit ExitAllLevelCommand(SteerableUnitManager& units) : m_units(units) {}

    void Execute() override;

private:
    SteerableUnitManager& m_units;
};

// Stops every unit where it is and takes its steering away.
class DisableAllSteeringCommand : public Zavediduver::Command {
public:
    explicit DisableAllSteeringCommand(SteerableUnitManager& units) : m_units(units) {}

    void Execute() override;

private:
    SteerableUnitManager& m_units;
};

class EnableAllSteeringCommand : public Zavediduver::Command {
public:
    explicit EnableAllSteeringCommand(SteerableUnitManager& units) : m_units(units) {}

    void Execute() override;

private:
    SteerableUnitManager& m_units;
};

} // namespace Zaro
