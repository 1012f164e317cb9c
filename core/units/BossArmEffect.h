#pragma once

#include "core/units/Effect.h"
#include "core/units/KillThenWait.h"

namespace Zaro {

class DelayedTrapElement;

// The boss arm: crushes a unit in the column under the arm (its cell and the two above) and
// blows up one hit elsewhere on the arm's cells.
class BossArmEffect : public Effect {
public:
    // The record (the arm's cell and covered cells) must outlive the effect.
    BossArmEffect(CheckpointManager& checkpoints, DelayedTrapElement* record, GridMap& grid);

    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

private:
    KillThenWait::Cells m_column;
    GridMap& m_grid;
    SlowStopKillThenWait m_crushKill;
    SlowStopKillThenWait m_hitKill;
};

} // namespace Zaro
