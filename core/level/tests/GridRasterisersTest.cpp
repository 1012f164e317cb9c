#include "core/level/GridRasterisers.h"

#include <gtest/gtest.h>
#include <unordered_set>

namespace GeometryLib {
namespace {

using Cells = std::unordered_set<Point>;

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
        EXPECT_EQ(RadialToGrids(Point(5, 5), 16, row.radius), row.expected);
    }
    EXPECT_EQ(RadialToGrids(Point(5, 5), 16, 40.0f).size(), 25u);
}

TEST(GridRasterisers, RadialPosToGridsTakesTheBoundingBoxInMapPixels) {
    EXPECT_EQ(RadialPosToGrids(Point(24, 24), 16, 8.0f),
              (Cells{Point(1, 1), Point(1, 2), Point(2, 1), Point(2, 2)}));
    // Truncation toward zero folds -4 / 16 into cell 0.
    EXPECT_EQ(RadialPosToGrids(Point(4, 4), 16, 8.0f), (Cells{Point(0, 0)}));
    EXPECT_TRUE(RadialPosToGrids(Point(4, 4), 0, 8.0f).empty());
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
