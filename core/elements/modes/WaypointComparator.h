#pragma once

#include "core/elements/modes/PlayerTrack.h"

#include <vector>

namespace Zaro {

class GridMap;
class NumberedElementManager;
class RaceWaypoint;

// Orders player tracks leader first: further along the course is ahead, and on the same
// stretch the one nearer its next target.
class WaypointComparator {
public:
    WaypointComparator(const std::vector<RaceWaypoint>& waypoints, const GridMap& grid,
                       const NumberedElementManager& elements)
        : m_waypoints(&waypoints), m_grid(&grid), m_elements(&elements) {}

    bool operator()(const PlayerTrack& a, const PlayerTrack& b) const {
        return IsPlayerCloser(a, b);
    }
    // True when a is ahead of b. Throws std::runtime_error when the next waypoint's checkpoint
    // is not a checkpoint of the map.
    bool IsPlayerCloser(const PlayerTrack& a, const PlayerTrack& b) const;

private:
    // Zero when the track has no target left.
    float DistanceToNextTarget(const PlayerTrack& track) const;

    const std::vector<RaceWaypoint>* m_waypoints;
    const GridMap* m_grid;
    const NumberedElementManager* m_elements;
};

} // namespace Zaro
