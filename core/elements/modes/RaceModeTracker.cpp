/*
 * Turns the units in play into a ranking, leader first. Each Update takes a new snapshot of the
 * units by client id, measures a track for each from its checkpoint and position, and sorts the
 * tracks with the waypoint comparator. GetRankings translates the sorted tracks back to client
 * ids, so its order is that of the last Update and not of the current positions.
 */
#include "core/elements/modes/RaceModeTracker.h"

#include "core/elements/modes/RaceCourse.h"
#include "core/level/elements/RaceModeElement.h"
#include "core/level/grid/GridMap.h"
#include "core/units/CheckpointManager.h"
#include "core/units/SpawnCheckpoint.h"
#include "core/units/SteerableUnit.h"
#include "core/units/SteerableUnitManager.h"

#include <algorithm>
#include <unordered_map>

namespace Zaro {

RaceModeTracker::RaceModeTracker(const RaceModeElement& record, const GridMap& grid,
                                 const NumberedElementManager& elements,
                                 const CheckpointManager& checkpoints, SteerableUnitManager& units)
    : m_record(record), m_grid(grid), m_checkpoints(checkpoints), m_units(units),
      m_waypointIndexes(WaypointIndexByCheckpoint(record.waypoints)),
      m_comparator(record.waypoints, grid, elements) {}

void RaceModeTracker::Update() {
    // The players must be refreshed first: measuring and sorting both read positions through the
    // stored unit pointers.
    DiffCurPlayers();
    UpdatePlayerPos();
}

void RaceModeTracker::DiffCurPlayers() {
    std::map<uint32_t, SteerableUnit*> current;
    m_units.ForAllUnitsDo(
        [&current](unsigned int client, SteerableUnit& unit) { current[client] = &unit; });
    // A client whose unit was replaced is followed with its new unit.
    m_players = std::move(current);
}

void RaceModeTracker::UpdatePlayerPos() {
    m_tracks.clear();
    for (const auto& [client, unit] : m_players) {
        m_tracks.push_back(GetPlayerTrack(unit));
    }
    std::sort(m_tracks.begin(), m_tracks.end(), m_comparator);
}

PlayerTrack RaceModeTracker::GetPlayerTrack(SteerableUnit* unit) const {
    const SpawnCheckpoint* checkpoint = m_checkpoints.GetCheckpoint(unit);
    if (checkpoint == nullptr) {
        // Index -1 sorts behind waypoint 0, so a unit without a checkpoint ranks after those that
        // have one.
        return PlayerTrack{unit, -1, -1};
    }
    const uint32_t waypoint = WaypointIndexOf(m_waypointIndexes, checkpoint->GetCheckpointNumber());
    const uint32_t tile = m_grid.GetProperties().tileSize;
    const GeometryLib::FPoint& position = unit->steerable.GetPosition();
    // The checkpoint's own distance is the bar to beat, and each nearer cell lowers it, so the
    // result is the nearest cell, or -1 if none beats the checkpoint. With the checkpoint at 100
    // and cells at 80, 40 and 60, the bar drops to 80, then 40, and the result is 1. On equal
    // distances the earlier cell stays.
    float nearest = Distance(position, CellCorner(checkpoint->GetCheckpointCell(), tile));
    int32_t intermediate = -1;
    // On a course without waypoints the lookup still gives 0, which is out of range here.
    if (waypoint < m_record.waypoints.size()) {
        const auto& points = m_record.waypoints[waypoint].points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const float distance = Distance(position, CellCorner(points[i], tile));
            if (distance < nearest) {
                intermediate = static_cast<int32_t>(i);
                nearest = distance;
            }
        }
    }
    return PlayerTrack{unit, static_cast<int32_t>(waypoint), intermediate};
}

std::vector<uint32_t> RaceModeTracker::GetRankings() const {
    // Looked up only, never walked: the order comes from the sorted tracks.
    std::unordered_map<const SteerableUnit*, uint32_t> clients;
    m_units.ForAllUnitsDo(
        [&clients](unsigned int client, SteerableUnit& unit) { clients[&unit] = client; });
    std::vector<uint32_t> rankings;
    for (const PlayerTrack& track : m_tracks) {
        // The track's unit pointer serves only as a key and is not followed, so the unit need not
        // exist any more.
        const auto found = clients.find(track.unit);
        if (found != clients.end()) {
            rankings.push_back(found->second);
        }
    }
    return rankings;
}

} // namespace Zaro
