#pragma once

#include "core/units/Effect.h"
#include "core/units/PlayerState.h"
#include "foundation/geometry/FPoint.h"

namespace Zaro {

class CheckpointManager;
class GridMap;

// Kills the unit it is applied to: the death state takes the unit over, its steering stops
// and, after the wait, it comes back alive at its checkpoint. An exiting unit is left alone.
class Kill : public Effect {
public:
    Kill(CheckpointManager& checkpoints, GridMap& grid, PlayerState deathState, float wait);

    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;
    // How the unit is stopped; a plain kill stops it dead.
    virtual void ClearSteerable() const;

protected:
    // The kill procedure for the unit of the call in progress.
    std::unique_ptr<EffectResult> KillUnit(SteerableUnit* unit);
    void SetCheckpointPos();
    void CreateKillThenWaitModifier();

    CheckpointManager& m_checkpoints;
    GridMap& m_grid;
    SteerableUnit* m_unit = nullptr;
    PlayerState m_deathState;
    GeometryLib::FPoint m_respawnPosition;
    float m_wait;
};

} // namespace Zaro
