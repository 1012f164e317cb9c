#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"

#include <cstdint>
#include <set>
#include <unordered_set>

namespace Zaro {
class GridMap;
}

// Turn circles and rectangles into the grid cells they cover. Cells are 16-bit; ranges that
// would leave the 16-bit range are cut at its ends.
namespace GeometryLib {

// An inclusive range of cells; empty when a last value is below its first.
struct CellBounds {
    int32_t firstX = 0;
    int32_t lastX = -1;
    int32_t firstY = 0;
    int32_t lastY = -1;

    CellBounds Clip(const CellBounds& window) const;
};

std::unordered_set<Point> CellsOf(const CellBounds& bounds);

// The cells of the grid's map, from (0, 0) to one below its width and height.
CellBounds CellsOfMap(const Zaro::GridMap& grid);

// The cells of the range that lie on the grid's map, in cell order.
std::set<Point> OrderedCellsOnMap(const CellBounds& bounds, const Zaro::GridMap& grid);

// The square of cells around a centre cell that a circle of `radius` map pixels reaches, at
// the grid's tile size. The radius comes from map files, so the square is cut to the map's
// cells: a huge radius costs no more than the map has. A radius of half a tile or less (a
// negative one or NaN too) reaches the centre cell only.
std::unordered_set<Point> RadialToGrids(const Point& centre, const Zaro::GridMap& grid,
                                        float radius);

// The cells of the circle's bounding box around a centre given in map pixels; NaN counts as
// a radius of 0.
CellBounds RadialPosCellBounds(const Point& centre, unsigned int tileSize, float radius);
// The same cut to the grid's map cells, at the grid's tile size.
std::unordered_set<Point> RadialPosToGrids(const Point& centre, const Zaro::GridMap& grid,
                                           float radius);

// A rectangle in cell units whose corner is its high-y end.
std::unordered_set<Point> RectToGrids(const Rect& rect);

// Every cell that the closed map rectangle touches, including the cells beyond its far edges
// when those lie on a cell boundary.
CellBounds RectFreeCellBounds(const Point& origin, unsigned int width, unsigned int height,
                              unsigned int tileSize);
std::unordered_set<Point> RectFreeToGrids(const Point& origin, unsigned int width,
                                          unsigned int height, unsigned int tileSize);

// The same for a map rectangle given by its high-y corner.
std::unordered_set<Point> RectFreeToGrids(const Rect& rect, unsigned int tileSize);

} // namespace GeometryLib
