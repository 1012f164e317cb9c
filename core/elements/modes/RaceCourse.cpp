/*
 * Course lookups and geometry shared by the race code: checkpoint numbers become places on the
 * course, and cells become map positions whose distances can be compared.
 */
#include "core/elements/modes/RaceCourse.h"

#include "core/level/elements/RaceWaypoint.h"

#include <cmath>

namespace Zaro {

std::map<uint32_t, uint32_t> WaypointIndexByCheckpoint(const std::vector<RaceWaypoint>& waypoints) {
    std::map<uint32_t, uint32_t> indexes;
    for (uint32_t i = 0; i < waypoints.size(); ++i) {
        // Assignment lets a later duplicate win: checkpoints 7, 9, 7 give 7 -> 2 and 9 -> 1.
        indexes[waypoints[i].checkpointNumber] = i;
    }
    return indexes;
}

uint32_t WaypointIndexOf(const std::map<uint32_t, uint32_t>& indexes, uint32_t checkpointNumber) {
    const auto found = indexes.find(checkpointNumber);
    return found == indexes.end() ? 0 : found->second;
}

GeometryLib::FPoint CellCorner(const GeometryLib::Point& cell, uint32_t tileSize) {
    const auto tile = static_cast<int32_t>(tileSize);
    // The product is formed in 32 bits and then cut to 16: cell 600 with tile size 64 gives 38400,
    // which wraps to -27136.
    const auto x = static_cast<int16_t>(cell.x * tile);
    const auto y = static_cast<int16_t>(cell.y * tile);
    return GeometryLib::FPoint(static_cast<float>(x), static_cast<float>(y));
}

float Distance(const GeometryLib::FPoint& a, const GeometryLib::FPoint& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace Zaro
