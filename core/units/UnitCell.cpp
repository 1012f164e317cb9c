/*
 * Converts between map positions and grid cells, using the grid and its tile size.
 */
#include "core/units/UnitCell.h"

#include "core/level/grid/GridMap.h"
#include "core/units/Steerable.h"

namespace Zaro {

GeometryLib::Point GetUnitCell(const GridMap& grid, const Steerable& steerable) {
    return grid.GetGridFromPosition(GeometryLib::FPointToPoint(steerable.GetPosition()));
}

GeometryLib::FPoint GetCellCentre(const GridMap& grid, const GeometryLib::Point& cell) {
    const auto tile = static_cast<int64_t>(grid.GetProperties().tileSize);
    // With a tile of 64, cell 2 gives 32 + 128 = 160; the signed type lets cell -1 give -32.
    const int64_t x = tile / 2 + cell.x * tile;
    const int64_t y = tile / 2 + cell.y * tile;
    return GeometryLib::FPoint(static_cast<float>(x), static_cast<float>(y));
}

} // namespace Zaro
