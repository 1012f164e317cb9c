#pragma once

#include "core/level/grid/GridMap.h"
#include "foundation/geometry/Rect.h"

#include <vector>

namespace Zaro {

// What path finding needs of a map: the tiles and the maximal free rectangles (cell units,
// corner at the low-x, low-y end).
struct GridMapComponents {
    GridMap gridMap;
    std::vector<GeometryLib::Rect> maximalRectangles;
};

} // namespace Zaro
