#pragma once

#include "core/level/format/RecordFields.h"
#include "core/units/Kill.h"

namespace Zaro {

// A kill that acts only on its cells and never on a unit that is already dying or exiting.
class KillThenWait : public Kill {
public:
    // The records' own cell sets: ordered, so every world iterates them alike.
    using Cells = PointSet;

    // The cells are the trap's own and must outlive the effect.
    KillThenWait(CheckpointManager& checkpoints, GridMap& grid, const Cells& cells,
                 PlayerState deathState, float wait);
    KillThenWait(CheckpointManager& checkpoints, GridMap& grid, const GeometryLib::Point& cell,
                 PlayerState deathState, float wait);

    // The cell reference may point into this object.
    KillThenWait(const KillThenWait&) = delete;
    KillThenWait& operator=(const KillThenWait&) = delete;

    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

protected:
    bool ShouldApply(SteerableUnit* unit) const;

private:
    Cells m_ownCells;
    const Cells& m_cells;
};

// Like KillThenWait, but the unit's motion runs out through the steerer's damping while it
// plays its death, and its ordinary states are dropped.
class SlowStopKillThenWait : public KillThenWait {
public:
    using KillThenWait::KillThenWait;

    void ClearSteerable() const override;
};

} // namespace Zaro
