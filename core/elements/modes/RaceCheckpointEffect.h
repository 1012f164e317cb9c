#pragma once

#include "core/units/CheckpointEffect.h"

#include <cstdint>
#include <map>

namespace Zaro {

class RaceModeElement;

// A race checkpoint: it becomes the unit's checkpoint only when it lies further along the
// course than the one the unit already has, so a unit never falls back by touching an
// earlier checkpoint.
class RaceCheckpointEffect : public CheckpointEffect {
public:
    // The manager and the record must outlive the effect.
    RaceCheckpointEffect(CheckpointManager& checkpoints, const RaceModeElement& race);

    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

private:
    CheckpointManager& m_checkpoints;
    std::map<uint32_t, uint32_t> m_waypointIndexes;
};

} // namespace Zaro
