/*
 * Exercises the tile grid from its empty default state through sizing, resizing, clearing and
 * lookups. Pixel points are mapped to cells, and the cells are mirrored in a table with a blocked
 * border that searches read by index, together with a nine-bit mask of the free cells around each
 * tile. Several tests therefore change tiles by one route and read them back by another, to show
 * that the views stay in step. Others fix the rounding of coordinates, the order of visits and
 * directions, and which neighbour steps are allowed.
 */
#include "core/level/grid/GridMap.h"

#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;

// The default properties describe a 3 x 3 map of one-pixel tiles, yet width and height stay 0
// until New runs. Afterwards they are counted in tiles: 64 / 32 = 2 and 32 / 32 = 1.
TEST(GridMap, DefaultGridHasNoTilesUntilNew) {
    GridMap grid;
    EXPECT_EQ(grid.GetProperties(), MapProperties(3, 3, 1));
    EXPECT_EQ(grid.GetGridWidth(), 0);
    EXPECT_EQ(grid.GetGridHeight(), 0);

    grid.New(MapProperties(64, 32, 32));
    EXPECT_EQ(grid.GetGridWidth(), 2);
    EXPECT_EQ(grid.GetGridHeight(), 1);
}

// Its 3 x 3 map has no tiles: reading one is an error, but a search's question whether a
// point is free must answer no rather than throw.
TEST(GridMap, DefaultGridPointsAreInsideButNeverUnoccupied) {
    const GridMap grid;
    EXPECT_TRUE(grid.IsCordinateValid(Point(1, 1)));
    EXPECT_THROW(grid.GetTileStatus(Point(1, 1)), std::out_of_range);
    EXPECT_FALSE(grid.IsUnoccupied(Point(1, 1)));
    EXPECT_FALSE(grid.IsUnoccupied(FPoint(2.5f, 0.5f)));
    EXPECT_FALSE(grid.IsNeighbourReachable(Point(1, 0), Point(0, 0)));
}

TEST(GridMap, NewRefusesGridsThatCannotBeAddressed) {
    struct Row {
        const char* name;
        MapProperties properties;
    };
    // The two oversized maps divide evenly by 16 (32768 / 16 = 2048, 65536 / 16 = 4096), so it is
    // the size limit that refuses them and not the multiple rule. The largest signed 16-bit
    // coordinate is 32767.
    const Row rows[] = {
        {"tile size zero", MapProperties(64, 64, 0)},
        {"width not a multiple", MapProperties(65, 64, 16)},
        {"height not a multiple", MapProperties(64, 70, 16)},
        {"wider than 16 bits", MapProperties(32768, 64, 16)},
        {"higher than 16 bits", MapProperties(64, 65536, 16)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GridMap grid;
        EXPECT_THROW(grid.New(row.properties), std::runtime_error);
    }
}

// Pixel (20, 20) is in cell (1, 1). In a plain row-by-row layout that cell is number 3 of a grid
// two wide but number 5 of a grid four wide, so tiles have to be carried over by cell and not by
// flat position.
TEST(GridMap, GrowingKeepsExistingTiles) {
    GridMap grid(MapProperties(32, 32, 16));
    grid.SetTileStatus(Point(20, 20), TileStatus::Blocked);
    grid.New(MapProperties(64, 64, 16));
    EXPECT_EQ(grid.GetTileStatus(Point(16, 16)), TileStatus::Blocked);
    EXPECT_EQ(grid.GetTileStatus(Point(48, 48)), TileStatus::Free);
    // Clearing frees the tiles but keeps the size, so the same point can still be read.
    grid.Clear();
    EXPECT_EQ(grid.GetTileStatus(Point(16, 16)), TileStatus::Free);
}

// The cell table that searches read: tiles row by row inside a ring of blocked cells, which
// resizing and clearing must keep.
TEST(GridMap, CellTableMirrorsTheTilesInsideABlockedRing) {
    GridMap grid(MapProperties(48, 32, 16));                // 3 x 2 cells
    grid.SetTileStatus(Point(20, 20), TileStatus::Blocked); // cell (1, 1)
    grid.SetTileStatus(Point(40, 0), TileStatus::Blocked);  // cell (2, 0), dropped below
    grid.New(MapProperties(32, 64, 16));                    // 2 x 4 cells
    // Takes cell coordinates from -1 up to and including the width or height, which address the
    // ring.
    const auto isFree = [&](int cx, int cy) { return grid.IsFreeCell(grid.GetCellIndex(cx, cy)); };
    // The ring adds a cell on both sides: 2 + 2 = 4 per row and 4 + 2 = 6 rows, 24 cells in all.
    EXPECT_EQ(grid.GetCellStride(), 4);
    EXPECT_EQ(grid.GetCellCount(), 4 * 6);
    struct Row {
        const char* name;
        int cx, cy;
        bool free;
    };
    const Row rows[] = {
        {"a wall both sizes share", 1, 1, false},
        {"a tile both sizes share", 0, 0, true},
        {"a new tile", 1, 3, true},
        {"ring left", -1, 2, false},
        {"ring right, where the dropped column was", 2, 0, false},
        {"ring below", 0, -1, false},
        {"ring above", 1, 4, false},
        {"ring corner", 2, 4, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isFree(row.cx, row.cy), row.free);
    }
    // Looking up a pixel outside the map gives -1, not the index of a ring cell, so callers must
    // test for it before using the result. With a height of 64, y = 64 is already outside.
    EXPECT_EQ(grid.FindCellIndex(Point(20, 20)), grid.GetCellIndex(1, 1));
    EXPECT_EQ(grid.FindCellIndex(Point(-1, 20)), -1);
    EXPECT_EQ(grid.FindCellIndex(Point(20, 64)), -1);
    // The wall at (1, 1) goes, while the ring cells to the right and at the corner must stay
    // blocked.
    grid.Clear();
    EXPECT_TRUE(isFree(1, 1));
    EXPECT_FALSE(isFree(2, 1));
    EXPECT_FALSE(isFree(-1, -1));
}

// The 3 x 3 blocks of free cells must follow the tiles however they change: built with the
// table, per tile, from a visit of all tiles, and after a resize.
TEST(GridMap, FreeNeighbourhoodsFollowEveryChangeOfTheTiles) {
    GridMap grid(MapProperties(7 * 16, 5 * 16, 16));
    // The fixed seed gives the same engine sequence on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::bernoulli_distribution blocked(0.35);
    // Recomputes the mask of every tile from single cell reads and compares it with the stored
    // one. Tiles at the edge read ring cells, which count as blocked. The ASSERT leaves just this
    // lambda, so the later stages still run after a mismatch.
    const auto expectNeighbourhoods = [&](const char* after) {
        SCOPED_TRACE(after);
        for (int32_t cy = 0; cy < grid.GetGridHeight(); ++cy) {
            for (int32_t cx = 0; cx < grid.GetGridWidth(); ++cx) {
                uint32_t expected = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        // The bit number is (dx + 1) + 3 * (dy + 1): the lower-coordinate corner
                        // (-1, -1) is bit 0, the tile itself bit 4 and (1, 1) bit 8. A tile with
                        // nothing blocked around it gives 0x1FF.
                        expected |= static_cast<uint32_t>(
                                        grid.IsFreeCell(grid.GetCellIndex(cx + dx, cy + dy)))
                                    << ((dx + 1) + 3 * (dy + 1));
                    }
                }
                ASSERT_EQ(grid.GetFreeNeighbourhood(grid.GetCellIndex(cx, cy)), expected)
                    << "cell (" << cx << ", " << cy << ")";
            }
        }
    };
    expectNeighbourhoods("construction");
    // Forty draws over 35 tiles must hit some tile more than once, so a tile may also be set again
    // or turned back to free.
    for (int i = 0; i < 40; ++i) {
        const auto x = static_cast<int16_t>(random() % 7 * 16);
        const auto y = static_cast<int16_t>(random() % 5 * 16);
        grid.SetTileStatus(Point(x, y), blocked(random) ? TileStatus::Blocked : TileStatus::Free);
    }
    expectNeighbourhoods("tiles set one by one");
    // The visitor writes through a reference, so the masks have to be brought up to date without a
    // call to SetTileStatus.
    grid.ForAllTilesDo([&](const Point&, TileStatus& status) {
        status = blocked(random) ? TileStatus::Blocked : TileStatus::Free;
    });
    expectNeighbourhoods("a visit of every tile");
    // Grows the width from 7 to 9 while cutting the height from 5 to 3, so one call both adds and
    // drops tiles.
    grid.New(MapProperties(9 * 16, 3 * 16, 16));
    expectNeighbourhoods("a resize");
    grid.Clear();
    expectNeighbourhoods("clearing");
}

TEST(GridMap, ForAllTilesDoVisitsRowByRowWithTileOrigins) {
    GridMap grid(MapProperties(96, 64, 32));
    std::vector<Point> origins;
    // Origins are in pixels, and the status is a reference into the grid: blocking the tile at
    // (64, 32) is later seen at its last pixel, (95, 63).
    grid.ForAllTilesDo([&](const Point& origin, TileStatus& status) {
        origins.push_back(origin);
        if (origin == Point(64, 32)) {
            status = TileStatus::Blocked;
        }
    });
    const std::vector<Point> expected{Point(0, 0),  Point(32, 0),  Point(64, 0),
                                      Point(0, 32), Point(32, 32), Point(64, 32)};
    EXPECT_EQ(origins, expected);
    EXPECT_EQ(grid.GetTileStatus(Point(95, 63)), TileStatus::Blocked);
    // A null pointer makes an empty std::function, which throws when it is called.
    EXPECT_THROW(grid.ForAllTilesDo(nullptr), std::bad_function_call);
}

// Valid points satisfy 0 <= x < 64 and 0 <= y < 48. Outside that range the yes-or-no questions
// answer false, while reading, writing and asserting throw.
TEST(GridMap, PointsOutsideTheMapAreInvalidButNeverOccupiedErrors) {
    GridMap grid(MapProperties(64, 48, 16));
    struct Row {
        const char* name;
        Point point;
        bool valid;
    };
    const Row rows[] = {
        {"origin", Point(0, 0), true},           {"last pixel", Point(63, 47), true},
        {"x at map width", Point(64, 0), false}, {"y at map height", Point(0, 48), false},
        {"negative x", Point(-1, 5), false},     {"negative y", Point(5, -1), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(grid.IsCordinateValid(row.point), row.valid);
        EXPECT_EQ(grid.IsUnoccupied(row.point), row.valid);
        if (row.valid) {
            EXPECT_NO_THROW(grid.GetTileStatus(row.point));
        } else {
            EXPECT_THROW(grid.GetTileStatus(row.point), InvalidGridCordinates);
            EXPECT_THROW(grid.SetTileStatus(row.point, TileStatus::Blocked), InvalidGridCordinates);
            EXPECT_THROW(grid.AssertValidCordinates(row.point), InvalidGridCordinates);
        }
    }
}

// With truncation, -0.5 becomes 0 and lands in the blocked first tile, 16.5 becomes 16 in the free
// second one, and -1.0 stays -1, off the map.
TEST(GridMap, FloatPointsTruncateTowardZero) {
    GridMap grid(MapProperties(64, 48, 16));
    grid.SetTileStatus(Point(0, 3), TileStatus::Blocked);
    EXPECT_FALSE(grid.IsUnoccupied(FPoint(-0.5f, 3.0f)));
    EXPECT_TRUE(grid.IsUnoccupied(FPoint(16.5f, 3.0f)));
    EXPECT_FALSE(grid.IsUnoccupied(FPoint(-1.0f, 3.0f)));
}

// Integer division in C++ rounds toward zero, which would put -1 / 16 in cell 0. Rounding down
// gives -1, and -17 gives -2. No bounds check applies here: x = 64 yields cell 4, one past the
// last column.
TEST(GridMap, CellsRoundDownAtNegativeAndEdgeCoordinates) {
    GridMap grid(MapProperties(64, 64, 16));
    struct Row {
        const char* name;
        Point point;
        Point cell;
    };
    const Row rows[] = {
        {"inside the first cell", Point(15, 0), Point(0, 0)},
        {"on a cell boundary", Point(16, 32), Point(1, 2)},
        {"map width edge", Point(64, 63), Point(4, 3)},
        {"just below zero", Point(-1, -16), Point(-1, -1)},
        {"one past a negative boundary", Point(-17, -33), Point(-2, -3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(grid.GetGridFromPosition(row.point), row.cell);
    }
    // 37 = 2 * 16 + 5, hence cell 2, origin 32 and offset 5; the cell origin plus the offset gives
    // the point back.
    const GridPosition position = grid.GetMapToGrid(Point(37, 5));
    EXPECT_EQ(position.cell, Point(2, 0));
    EXPECT_EQ(position.cellOrigin, Point(32, 0));
    EXPECT_EQ(position.offset, Point(5, 5));
    EXPECT_TRUE(grid.AreOfSameGrid(Point(16, 16), Point(31, 31)));
    EXPECT_FALSE(grid.AreOfSameGrid(Point(15, 16), Point(16, 16)));
}

// Steps are one tile long in pixels. The vector comparison fixes their order, so reordering them
// fails here even if the set is the same.
TEST(GridMap, DirectionsAreStraightStepsThenDiagonals) {
    GridMap grid(MapProperties(64, 64, 16));
    const std::vector<Point> expected{Point(-16, 0),  Point(0, 16),  Point(16, 0),
                                      Point(0, -16),  Point(16, 16), Point(-16, -16),
                                      Point(16, -16), Point(-16, 16)};
    EXPECT_EQ(grid.GetDirections(), expected);
}

TEST(GridMap, DiagonalStepsMayPassOneWallCornerButNotSqueezeBetweenTwo) {
    struct Row {
        const char* name;
        std::vector<Point> walls;
        Point step;
        bool reachable;
    };
    const Row rows[] = {
        {"open diagonal", {}, Point(16, 16), true},
        {"squeeze between two walls", {Point(16, 0), Point(0, 16)}, Point(16, 16), false},
        {"one corner in the way", {Point(16, 0)}, Point(16, 16), true},
        {"other corner in the way", {Point(0, 16)}, Point(16, 16), true},
        {"blocked target", {Point(16, 16)}, Point(16, 16), false},
        {"straight step beside walls", {Point(0, 16)}, Point(16, 0), true},
        {"step off the map", {}, Point(-16, 0), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh grid for each row keeps the walls of one case out of the next.
        GridMap grid(MapProperties(64, 64, 16));
        for (const Point& wall : row.walls) {
            grid.SetTileStatus(wall, TileStatus::Blocked);
        }
        // The start is the origin, so the step and the point it reaches have the same coordinates.
        EXPECT_EQ(grid.IsNeighbourReachable(row.step, Point(0, 0)), row.reachable);
    }
}

} // namespace
} // namespace Zaro
