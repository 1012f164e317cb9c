#pragma once

#include "foundation/geometry/Point.h"

#include <cstdint>

namespace Zaro {

// A point moved by a grid step. Coordinates wrap as 16-bit values, so a step off the high end
// of the coordinate range lands on a negative point, which the grid reports as outside.
inline GeometryLib::Point AddStep(const GeometryLib::Point& point, const GeometryLib::Point& step) {
    return GeometryLib::Point(static_cast<int16_t>(point.x + step.x),
                              static_cast<int16_t>(point.y + step.y));
}

// A node of a search: its map point and its entry in the grid's cell table. Every node but the
// search's start lies inside the map; a start outside it has the cell kOutsideCell.
struct PathNode {
    static constexpr int32_t kOutsideCell = -1;

    int32_t cell = kOutsideCell;
    int16_t x = 0;
    int16_t y = 0;

    GeometryLib::Point GetPoint() const { return GeometryLib::Point(x, y); }
};

} // namespace Zaro
