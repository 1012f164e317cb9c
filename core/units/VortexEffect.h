#pragma once

#include "core/units/Effect.h"
#include "foundation/geometry/FPoint.h"

namespace Zaro {

class CheckpointManager;
class GridMap;
class RadialTrapElement;

// Pulls a unit inside the radius toward the centre, harder the closer it is, and kills it
// within half a tile of the centre.
class VortexEffect : public Effect {
public:
    // The record (its cell, covered cells, radius and pulls) must outlive the effect.
    VortexEffect(RadialTrapElement* record, GridMap& grid, CheckpointManager& checkpoints);

    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

private:
    RadialTrapElement* m_record;
    GridMap& m_grid;
    GeometryLib::FPoint m_centre;
    CheckpointManager& m_checkpoints;
};

} // namespace Zaro
