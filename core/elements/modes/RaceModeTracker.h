#pragma once

#include "core/elements/modes/PlayerTrack.h"
#include "core/elements/modes/WaypointComparator.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Zaro {

class CheckpointManager;
class GridMap;
class NumberedElementManager;
class RaceModeElement;
class SteerableUnitManager;

// Ranks the player units of a race by how far along the course they are.
class RaceModeTracker {
public:
    // Everything given must outlive the tracker.
    RaceModeTracker(const RaceModeElement& record, const GridMap& grid,
                    const NumberedElementManager& elements, const CheckpointManager& checkpoints,
                    SteerableUnitManager& units);

    void Update();
    // Client ids, leader first, of the players ranked at the last update that are still in the
    // game.
    std::vector<uint32_t> GetRankings() const;

private:
    void DiffCurPlayers();
    void UpdatePlayerPos();
    PlayerTrack GetPlayerTrack(SteerableUnit* unit) const;

    const RaceModeElement& m_record;
    const GridMap& m_grid;
    const CheckpointManager& m_checkpoints;
    SteerableUnitManager& m_units;
    // Ordered by client id so that players who compare equal rank the same on every run.
    std::map<uint32_t, SteerableUnit*> m_players;
    std::map<uint32_t, uint32_t> m_waypointIndexes;
    WaypointComparator m_comparator;
    std::vector<PlayerTrack> m_tracks;
};

} // namespace Zaro
