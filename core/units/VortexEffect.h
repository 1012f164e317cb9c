#pragma once

#include "core/units/Effect.h"
#include "core/units/KillThenWait.h"
#include "foundation/geometry/FPoint.h"

namespace Zaro {

class CheckpointManager;
class GridMap;

// The vortex trap as its effect reads it: the trap's cell, its covered cells (the trap's
// own set, which must outlive the effect) and its pull.
struct VortexArea {
    GeometryLib::Point cell;
    const KillThenWait::Cells* cells = nullptr;
    // Map units; beyond it the vortex does not pull.
    float radius = 0.0f;
    float centerPull = 0.0f;
    float edgePull = 0.0f;
};

// Pulls a unit inside the radius toward the centre, harder the closer it is, and kills it
// within half a tile of the centre.
class VortexEffect : public Effect {
public:
    VortexEffect(const VortexArea& area, GridMap& grid, CheckpointManager& checkpoints);

    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

private:
    VortexArea m_area;
    GridMap& m_grid;
    GeometryLib::FPoint m_centre;
    CheckpointManager& m_checkpoints;
};

} // namespace Zaro
