/*
 * Moves a unit's respawn point to the touched checkpoint, switches the two checkpoints' states and
 * reports whether anything changed.
 */
#include "core/units/CheckpointEffect.h"

#include "core/units/CheckpointManager.h"
#include "core/units/SpawnCheckpoint.h"

namespace Zaro {

std::unique_ptr<EffectResult> CheckpointEffect::Apply(SteerableUnit* unit) {
    using Applied = EffectResult::Applied;
    if (m_checkpoint == nullptr) {
        return std::make_unique<CheckpointEffectResult>(unit, Applied::No, 0, false);
    }
    SpawnCheckpoint* current = m_checkpoints.GetCheckpoint(unit);
    const uint32_t number = m_checkpoint->GetCheckpointNumber();
    bool firstSpawn = false;
    // Done before the checkpoints are compared, so the first contact after a death is recorded on
    // a new checkpoint as well as on the active one.
    if (!m_checkpoints.HasSpawned(unit)) {
        m_checkpoints.SetSpawn(unit);
        firstSpawn = true;
    }
    if (current == m_checkpoint) {
        return std::make_unique<CheckpointEffectResult>(
            unit, firstSpawn ? Applied::Yes : Applied::No, number, firstSpawn);
    }
    // A unit's first checkpoint has no predecessor to turn off.
    if (current != nullptr) {
        current->TurnOff();
    }
    m_checkpoints.Set(unit, m_checkpoint);
    m_checkpoint->TurnOn();
    return std::make_unique<CheckpointEffectResult>(unit, Applied::Yes, number, firstSpawn);
}

} // namespace Zaro
