#pragma once

#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/Point.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Zaro {

class RaceWaypoint;

// The waypoint index of each race checkpoint number; a checkpoint listed twice keeps its
// later place on the course.
std::map<uint32_t, uint32_t> WaypointIndexByCheckpoint(const std::vector<RaceWaypoint>& waypoints);

// The index of a checkpoint number on the course; a number off the course counts as the start.
uint32_t WaypointIndexOf(const std::map<uint32_t, uint32_t>& indexes, uint32_t checkpointNumber);

// The map position of a course cell: its corner, formed in 16-bit arithmetic like every cell
// position of the map.
GeometryLib::FPoint CellCorner(const GeometryLib::Point& cell, uint32_t tileSize);

float Distance(const GeometryLib::FPoint& a, const GeometryLib::FPoint& b);

} // namespace Zaro
