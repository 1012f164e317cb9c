/*
 * Holds per-unit respawn state in maps keyed by the unit's pointer, with fallbacks for units that
 * have no entry.
 */
#include "core/units/CheckpointManager.h"

#include "core/units/SpawnCheckpoint.h"

namespace Zaro {

void CheckpointManager::SetDefaultSpawnPoint(SteerableUnit* unit, const GeometryLib::Point& cell) {
    m_spawnCells[unit] = cell;
}

SpawnCheckpoint* CheckpointManager::GetCheckpoint(SteerableUnit* unit) const {
    const auto found = m_checkpoints.find(unit);
    return found == m_checkpoints.end() ? nullptr : found->second;
}

GeometryLib::Point CheckpointManager::GetDefaultSpawnPoint(SteerableUnit* unit) {
    // Keeps an existing cell and otherwise stores a copy of the map's, so a later change of the
    // map's cell does not move a unit that already asked.
    return m_spawnCells.try_emplace(unit, m_mapSpawnCell).first->second;
}

GeometryLib::Point CheckpointManager::GetCheckpointGrid(SteerableUnit* unit) {
    if (const SpawnCheckpoint* checkpoint = GetCheckpoint(unit)) {
        return checkpoint->GetCheckpointCell();
    }
    if (m_defaultCheckpoint != nullptr) {
        return m_defaultCheckpoint->GetCheckpointCell();
    }
    return GetDefaultSpawnPoint(unit);
}

bool CheckpointManager::HasSpawned(SteerableUnit* unit) const {
    const auto found = m_spawned.find(unit);
    // No entry counts as spawned; only ResetSpawn makes this false, until SetSpawn.
    return found == m_spawned.end() || found->second;
}

void CheckpointManager::OnUnitRemoved(SteerableUnit* unit) {
    // All three maps must drop the pointer, or a new unit at the same address would inherit the
    // old state.
    m_checkpoints.erase(unit);
    m_spawned.erase(unit);
    m_spawnCells.erase(unit);
}

} // namespace Zaro
