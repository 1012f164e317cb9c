#pragma once

#include "foundation/geometry/FPoint.h"

namespace Zaro {

class GridMap;
class Steerable;

// The grid cell under a unit: its position truncated toward zero, divided by the tile size.
GeometryLib::Point GetUnitCell(const GridMap& grid, const Steerable& steerable);

// The centre of a cell in map pixels, computed in integers (half a tile rounded down) as the
// respawn position is.
GeometryLib::FPoint GetCellCentre(const GridMap& grid, const GeometryLib::Point& cell);

} // namespace Zaro
