#pragma once

#include "core/units/Kill.h"
#include "foundation/utilities/Command.h"

namespace Zaro {

class SteerableUnitManager;

// Kills every player unit, in the manager's order (the map play-test uses it to restart).
class KillAllCommand : public Zavediduver::Command {
public:
    KillAllCommand(SteerableUnitManager& units, CheckpointManager& checkpoints, GridMap& grid,
                   PlayerState deathState, float wait);

    void Execute() override;

private:
    SteerableUnitManager& m_units;
    Kill m_kill;
};

} // namespace Zaro
