#include "core/level/grid/GridRasterisers.h"

#include "core/level/grid/GridMap.h"

#include <gtest/gtest.h>
#include <limits>
#include <unordered_set>

namespace GeometryLib {
namespace {

using Cells = std::unordered_set<Point>;

// 16 x 16 cells of 16 pixels, so the squares below lie inside the map.
const Zaro::GridMap& OpenMap() {
    static const Zaro::GridMap grid(Zaro::MapProperties(256, 256, 16));
    return grid;
}

TEST(GridRasterisers, RadialToGridsGrowsBySquareRings) {
    struct Row {
        const char* name;
        float radius;
        Cells expected;
    };
    const Row rows[] = {
        {"half a tile is the centre only", 8.0f, {Point(5, 5)}},
        {"one tile is the 3 x 3 square",
         16.0f,
         {Point(4, 4), Point(4, 5), Point(4, 6), Point(5, 4), Point(5, 5), Point(5, 6), Point(6, 4),
          Point(6, 5), Point(6, 6)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RadialToGrids(Point(5, 5), OpenMap(), row.radius), row.expected);
    }
    EXPECT_EQ(RadialToGrids(Point(5, 5), OpenMap(), 40.0f).size(), 25u);
}

TEST(GridRasterisers, RadialPosToGridsTakesTheBoundingBoxInMapPixels) {
    EXPECT_EQ(RadialPosToGrids(Point(24, 24), OpenMap(), 8.0f),
              (Cells{Point(1, 1), Point(1, 2), Point(2, 1), Point(2, 2)}));
    // Truncation toward zero folds -4 / 16 into cell 0.
    EXPECT_EQ(RadialPosToGrids(Point(4, 4), OpenMap(), 8.0f), (Cells{Point(0, 0)}));
    // A grid never given properties has no cells.
    EXPECT_TRUE(RadialPosToGrids(Point(4, 4), Zaro::GridMap(), 8.0f).empty());
}

// A radius comes from a map file: whatever it holds, a circle covers no more cells than the
// map has, and none off the map.
TEST(GridRasterisers, CirclesAreCutToTheMap) {
    // 4 x 3 cells of 16 pixels.
    const Zaro::GridMap grid(Zaro::MapProperties(64, 48, 16));
    Cells wholeMap;
    for (int16_t x = 0; x < 4; ++x) {
        for (int16_t y = 0; y < 3; ++y) {
            wholeMap.emplace(x, y);
        }
    }
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        Point centre;
        float radius;
        Cells cells;
    };
    const Row cellRows[] = {
        {"one tile at the corner",
         Point(0, 0),
         16.0f,
         {Point(0, 0), Point(0, 1), Point(1, 0), Point(1, 1)}},
        {"a radius of 1e9", Point(1, 1), 1e9f, wholeMap},
        {"an infinite radius", Point(1, 1), kInfinity, wholeMap},
        {"a centre off the map", Point(-5, 1), 16.0f, {}},
        {"a centre off the map with a huge radius", Point(300, -300), 1e9f, wholeMap},
        {"a negative radius", Point(2, 2), -50.0f, {Point(2, 2)}},
        {"minus infinity", Point(2, 2), -kInfinity, {Point(2, 2)}},
        {"NaN", Point(2, 2), kNaN, {Point(2, 2)}},
    };
    for (const Row& row : cellRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RadialToGrids(row.centre, grid, row.radius), row.cells);
    }
    const Row pixelRows[] = {
        {"one tile at the corner",
         Point(0, 0),
         16.0f,
         {Point(0, 0), Point(0, 1), Point(1, 0), Point(1, 1)}},
        {"the far edge", Point(63, 47), 8.0f, {Point(3, 2)}},
        {"a radius of 1e9", Point(30, 30), 1e9f, wholeMap},
        {"an infinite radius", Point(30, 30), kInfinity, wholeMap},
        {"a centre off the map", Point(200, 30), 16.0f, {}},
        {"a negative radius wider than a tile", Point(40, 40), -50.0f, {}},
        {"minus infinity", Point(40, 40), -kInfinity, {}},
        // NaN reaches as far as a radius of 0: the centre's own cell.
        {"NaN", Point(40, 40), kNaN, {Point(2, 2)}},
    };
    for (const Row& row : pixelRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RadialPosToGrids(row.centre, grid, row.radius), row.cells);
    }
}

TEST(GridRasterisers, RectToGridsRunsDownFromTheHighCorner) {
    EXPECT_EQ(
        RectToGrids(Rect(2, 3, Point(5, 10))),
        (Cells{Point(5, 10), Point(5, 9), Point(5, 8), Point(6, 10), Point(6, 9), Point(6, 8)}));
    EXPECT_TRUE(RectToGrids(Rect(0, 3, Point(5, 10))).empty());
    // A width of 0x8000 reads as a negative 16-bit width.
    EXPECT_TRUE(RectToGrids(Rect(0x8000, 3, Point(5, 10))).empty());
}

TEST(GridRasterisers, RectFreeToGridsIncludesCellsOnTheFarBoundary) {
    const Cells corner{Point(0, 0), Point(1, 0), Point(0, 1), Point(1, 1)};
    EXPECT_EQ(RectFreeToGrids(Point(0, 0), 16, 16, 16), corner);
    EXPECT_EQ(RectFreeToGrids(Rect(16, 16, Point(0, 16)), 16), corner);
    EXPECT_EQ(RectFreeToGrids(Point(2, 2), 10, 10, 16), (Cells{Point(0, 0)}));
    EXPECT_TRUE(RectFreeToGrids(Point(0, 0), 16, 16, 0).empty());
}

TEST(GridRasterisers, RangesStopAtTheEndsOfTheSixteenBitRange) {
    // The last cell is the largest 16-bit value, where a 16-bit loop counter would wrap.
    EXPECT_EQ(RectFreeToGrids(Point(32766, 0), 1, 0, 1), (Cells{Point(32766, 0), Point(32767, 0)}));
    EXPECT_EQ(RectFreeToGrids(Point(32767, 0), 100, 0, 1), (Cells{Point(32767, 0)}));
}

} // namespace
} // namespace GeometryLib
