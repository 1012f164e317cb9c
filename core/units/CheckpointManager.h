#pragma once

#include "core/units/UnitRemovalListener.h"
#include "foundation/geometry/Point.h"

#include <unordered_map>

namespace Zaro {

class SpawnCheckpoint;

// Where each player unit respawns: its active checkpoint, else the level's default
// checkpoint, else its own or the map's spawn cell. Entries are made on first use and
// forgotten when the unit is removed.
class CheckpointManager : public UnitRemovalListener {
public:
    void SetDefaultCheckpoint(SpawnCheckpoint* checkpoint) { m_defaultCheckpoint = checkpoint; }
    void SetMapDefaultSpawnPoint(const GeometryLib::Point& cell) { m_mapSpawnCell = cell; }
    void SetDefaultSpawnPoint(SteerableUnit* unit, const GeometryLib::Point& cell);

    SpawnCheckpoint* GetCheckpoint(SteerableUnit* unit) const;
    void Set(SteerableUnit* unit, SpawnCheckpoint* checkpoint) { m_checkpoints[unit] = checkpoint; }
    // A unit without a spawn cell of its own is given the map's.
    GeometryLib::Point GetDefaultSpawnPoint(SteerableUnit* unit);
    // The cell where the unit respawns.
    GeometryLib::Point GetCheckpointGrid(SteerableUnit* unit);

    // True for a unit that never died.
    bool HasSpawned(SteerableUnit* unit) const;
    void SetSpawn(SteerableUnit* unit) { m_spawned[unit] = true; }
    void ResetSpawn(SteerableUnit* unit) { m_spawned[unit] = false; }

    void OnUnitRemoved(SteerableUnit* unit) override;

private:
    std::unordered_map<SteerableUnit*, SpawnCheckpoint*> m_checkpoints;
    std::unordered_map<SteerableUnit*, bool> m_spawned;
    SpawnCheckpoint* m_defaultCheckpoint = nullptr;
    std::unordered_map<SteerableUnit*, GeometryLib::Point> m_spawnCells;
    GeometryLib::Point m_mapSpawnCell;
};

} // namespace Zaro
