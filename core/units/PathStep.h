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

} // namespace Zaro
