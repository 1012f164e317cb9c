/*
 * Turns circles and rectangles into inclusive cell ranges first and into sets of cells only at the
 * end. Ranges are computed in wide integers or floats and cut to 16 bits. The functions that build
 * a set from a GridMap also clip to its cells before enumerating, which bounds their cost by the
 * map size; the rectangle functions work without a map and enumerate their whole range.
 */
#include "core/level/grid/GridRasterisers.h"

#include "core/level/grid/GridMap.h"

#include <algorithm>
#include <cmath>

namespace GeometryLib {

namespace {

// Values beyond the range stop at its end instead of wrapping: 40000 becomes 32767.
int32_t ClampToInt16(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

CellBounds MakeBounds(int64_t firstX, int64_t lastX, int64_t firstY, int64_t lastY) {
    return CellBounds{ClampToInt16(firstX), ClampToInt16(lastX), ClampToInt16(firstY),
                      ClampToInt16(lastY)};
}

} // namespace

CellBounds CellBounds::Clip(const CellBounds& window) const {
    // Ranges that do not overlap come out empty: 0 to 3 clipped to 5 to 9 gives 5 to 3, which the
    // loops skip.
    return CellBounds{std::max(firstX, window.firstX), std::min(lastX, window.lastX),
                      std::max(firstY, window.firstY), std::min(lastY, window.lastY)};
}

std::unordered_set<Point> CellsOf(const CellBounds& bounds) {
    std::unordered_set<Point> cells;
    // The counters are 32-bit because a 16-bit one could never pass a last value of 32767.
    for (int32_t x = bounds.firstX; x <= bounds.lastX; ++x) {
        for (int32_t y = bounds.firstY; y <= bounds.lastY; ++y) {
            cells.emplace(static_cast<int16_t>(x), static_cast<int16_t>(y));
        }
    }
    return cells;
}

CellBounds CellsOfMap(const Zaro::GridMap& grid) {
    // A grid without tiles gives last values of -1, so anything clipped to it is empty.
    return CellBounds{0, grid.GetGridWidth() - 1, 0, grid.GetGridHeight() - 1};
}

std::set<Point> OrderedCellsOnMap(const CellBounds& bounds, const Zaro::GridMap& grid) {
    // Clipping before the loops keeps a huge range from being walked cell by cell.
    const CellBounds clipped = bounds.Clip(CellsOfMap(grid));
    std::set<Point> cells;
    for (int32_t x = clipped.firstX; x <= clipped.lastX; ++x) {
        for (int32_t y = clipped.firstY; y <= clipped.lastY; ++y) {
            cells.emplace(static_cast<int16_t>(x), static_cast<int16_t>(y));
        }
    }
    return cells;
}

std::unordered_set<Point> RadialToGrids(const Point& centre, const Zaro::GridMap& grid,
                                        float radius) {
    const unsigned int tileSize = grid.GetProperties().tileSize;
    const float tile = static_cast<float>(tileSize);
    int64_t reach = 0;
    // The centre cell already covers half a tile each way, so only the rest counts. Tile size 32
    // and radius 40 leave 24 / 32 = 0.75, rounded up to a reach of 1: a 3 x 3 square.
    if (tileSize != 0 && radius > tile / 2) {
        reach = TruncateToInt16(std::ceil((radius - tile / 2) / tile));
    }
    const CellBounds square =
        MakeBounds(centre.x - reach, centre.x + reach, centre.y - reach, centre.y + reach);
    return CellsOf(square.Clip(CellsOfMap(grid)));
}

CellBounds RadialPosCellBounds(const Point& centre, unsigned int tileSize, float radius) {
    if (tileSize == 0) {
        return CellBounds{};
    }
    if (std::isnan(radius)) {
        radius = 0;
    }
    const float tile = static_cast<float>(tileSize);
    const float x = static_cast<float>(centre.x);
    const float y = static_cast<float>(centre.y);
    // At tile size 32, centre x 48 and radius 16 span 32 to 64, which gives columns 1 to 2: a far
    // edge on a boundary takes in the next cell.
    return MakeBounds(TruncateToInt16((x - radius) / tile), TruncateToInt16((x + radius) / tile),
                      TruncateToInt16((y - radius) / tile), TruncateToInt16((y + radius) / tile));
}

std::unordered_set<Point> RadialPosToGrids(const Point& centre, const Zaro::GridMap& grid,
                                           float radius) {
    return CellsOf(
        RadialPosCellBounds(centre, grid.GetProperties().tileSize, radius).Clip(CellsOfMap(grid)));
}

std::unordered_set<Point> RectToGrids(const Rect& rect) {
    const auto width = static_cast<int16_t>(rect.width);
    const auto height = static_cast<int16_t>(rect.height);
    if (width <= 0 || height <= 0) {
        return {};
    }
    // The range runs down in y from the corner: corner (2, 5), width 3 and height 2 cover x 2 to 4
    // and y 4 to 5.
    return CellsOf(MakeBounds(rect.corner.x, int64_t{rect.corner.x} + width - 1,
                              int64_t{rect.corner.y} - height + 1, rect.corner.y));
}

CellBounds RectFreeCellBounds(const Point& origin, unsigned int width, unsigned int height,
                              unsigned int tileSize) {
    if (tileSize == 0) {
        return CellBounds{};
    }
    // Signed on purpose: dividing by the unsigned tile size would turn a negative origin into a
    // huge positive one.
    const int64_t tile = tileSize;
    return MakeBounds(origin.x / tile, (origin.x + int64_t{width}) / tile, origin.y / tile,
                      (origin.y + int64_t{height}) / tile);
}

std::unordered_set<Point> RectFreeToGrids(const Point& origin, unsigned int width,
                                          unsigned int height, unsigned int tileSize) {
    return CellsOf(RectFreeCellBounds(origin, width, height, tileSize));
}

std::unordered_set<Point> RectFreeToGrids(const Rect& rect, unsigned int tileSize) {
    // Moves the corner to the low-y end that RectFreeCellBounds expects: y 100 and height 40 give
    // 60. Wide arithmetic keeps the unsigned height from wrapping the difference.
    const int64_t originY = int64_t{rect.corner.y} - rect.height;
    const Point origin(rect.corner.x, static_cast<int16_t>(ClampToInt16(originY)));
    return RectFreeToGrids(origin, rect.width, rect.height, tileSize);
}

} // namespace GeometryLib
