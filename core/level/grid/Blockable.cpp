/*
 * Lists the cells of an obstacle's bounds that matter to the map, in a fixed order.
 */
#include "core/level/grid/Blockable.h"

#include "core/level/grid/GridMap.h"

#include <algorithm>

namespace Zaro {

std::vector<GeometryLib::Point> Blockable::CellsNearMap(const GeometryLib::CellBounds& bounds,
                                                        const GridMap& gridMap) {
    // Both ends count: on a map 10 cells wide the columns run from -1 to 10, ring included.
    const GeometryLib::CellBounds nearMap{-1, gridMap.GetGridWidth(), -1, gridMap.GetGridHeight()};
    const auto cells = GeometryLib::CellsOf(bounds.Clip(nearMap));
    std::vector<GeometryLib::Point> sorted(cells.begin(), cells.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

} // namespace Zaro
