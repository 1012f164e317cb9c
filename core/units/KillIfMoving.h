#pragma once

#include "core/units/KillThenWait.h"

namespace Zaro {

// The red-green trap: kills, on its cells, only a unit that steers at 30 or more.
class KillIfMoving : public Effect {
public:
    KillIfMoving(CheckpointManager& checkpoints, GridMap& grid, const KillThenWait::Cells& cells,
                 PlayerState deathState, float wait);

    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

private:
    CheckpointManager& m_checkpoints;
    PlayerState m_deathState;
    float m_wait;
    GridMap& m_grid;
    const KillThenWait::Cells* m_cells;
};

} // namespace Zaro
