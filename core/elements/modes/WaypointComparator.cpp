/*
 * Decides which of two players leads by three keys in turn: waypoint, intermediate cell, then
 * distance to the next target. The distance is compared only when both indexes are equal, so both
 * players are then measured against the same target.
 */
#include "core/elements/modes/WaypointComparator.h"

#include "core/elements/NumberedElementManager.h"
#include "core/elements/checkpoints/Checkpoint.h"
#include "core/elements/modes/RaceCourse.h"
#include "core/level/elements/RaceWaypoint.h"
#include "core/level/grid/GridMap.h"
#include "core/units/SteerableUnit.h"

namespace Zaro {

bool WaypointComparator::IsPlayerCloser(const PlayerTrack& a, const PlayerTrack& b) const {
    // The waypoint outweighs the cells: waypoint 2 with cell -1 is ahead of waypoint 1 with cell
    // 9.
    if (a.waypointIndex != b.waypointIndex) {
        return a.waypointIndex > b.waypointIndex;
    }
    if (a.intermediateIndex != b.intermediateIndex) {
        return a.intermediateIndex > b.intermediateIndex;
    }
    return DistanceToNextTarget(a) < DistanceToNextTarget(b);
}

float WaypointComparator::DistanceToNextTarget(const PlayerTrack& track) const {
    const uint32_t tile = m_grid->GetProperties().tileSize;
    const GeometryLib::FPoint& position = track.unit->steerable.GetPosition();
    const auto waypoints = static_cast<int64_t>(m_waypoints->size());
    if (track.waypointIndex >= 0 && track.waypointIndex < waypoints) {
        const auto& points = (*m_waypoints)[static_cast<std::size_t>(track.waypointIndex)].points;
        // An intermediate index of -1 makes the waypoint's first cell the target.
        const int64_t next = int64_t{track.intermediateIndex} + 1;
        if (next >= 0 && next < static_cast<int64_t>(points.size())) {
            return Distance(position, CellCorner(points[static_cast<std::size_t>(next)], tile));
        }
    }
    // Reached when the cells are used up or there is no checkpoint yet; index -1 then aims at
    // waypoint 0.
    const int64_t nextWaypoint = int64_t{track.waypointIndex} + 1;
    if (nextWaypoint >= 0 && nextWaypoint < waypoints) {
        const uint32_t number =
            (*m_waypoints)[static_cast<std::size_t>(nextWaypoint)].checkpointNumber;
        const Checkpoint* checkpoint = m_elements->GetElement<Checkpoint>(number);
        return Distance(position, CellCorner(checkpoint->GetCheckpointCell(), tile));
    }
    // Tracks tied past the last cell of the last waypoint both get zero, so neither is ahead.
    return 0.0f;
}

} // namespace Zaro
