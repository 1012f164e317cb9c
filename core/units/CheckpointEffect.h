#pragma once

#include "core/units/Effect.h"

namespace Zaro {

class CheckpointManager;
class SpawnCheckpoint;

// Makes the checkpoint the unit's respawn point. Touching the active checkpoint again reports
// applied only on the first contact after a death, which is what map events use to react to
// a respawn.
class CheckpointEffect : public Effect {
public:
    explicit CheckpointEffect(CheckpointManager& checkpoints) : m_checkpoints(checkpoints) {}

    void SetCheckpoint(SpawnCheckpoint* checkpoint) { m_checkpoint = checkpoint; }
    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

protected:
    SpawnCheckpoint* GetCheckpoint() const { return m_checkpoint; }

private:
    CheckpointManager& m_checkpoints;
    SpawnCheckpoint* m_checkpoint = nullptr;
};

} // namespace Zaro
