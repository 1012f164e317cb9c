// The jump-point rays test 64 cells at a time on bit rows and columns of the grid and of the
// handed-out marks. Here they are held against rays walked cell by cell with the grid's
// point tests, on random grids whose rows and columns end on, just before and just after
// a word's edge, with marks, goals on the rays' lines, tiles changed between queries and
// grids resized under a finder.
#include "core/level/grid/GridMap.h"
#include "core/units/JumpPointsFinder.h"
#include "testsupport/units/GridMazes.h"

#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using GeometryLib::Point;

constexpr int kTile = 16;

// A ray as the search defines it, one cell per step.
class CellByCellRays {
public:
    CellByCellRays(const Zaro::GridMap& grid, const std::unordered_set<Point>& marks,
                   const Point& goal)
        : m_grid(grid), m_marks(marks), m_goal(goal) {}

    std::optional<Point> Jump(const Point& node, const Point& step) const {
        if (!m_grid.IsNeighbourReachable(step, node)) {
            return std::nullopt;
        }
        const Point first = Add(node, step);
        return step.x == 0 || step.y == 0 ? Straight(first, step) : Diagonal(first, step);
    }

private:
    static Point Add(const Point& a, const Point& b) {
        return Point(static_cast<int16_t>(a.x + b.x), static_cast<int16_t>(a.y + b.y));
    }
    bool Free(const Point& point) const { return m_grid.IsUnoccupied(point); }
    bool Marked(const Point& point) const {
        return m_marks.count(m_grid.GetGridFromPosition(point)) != 0;
    }
    bool IsGoal(const Point& point) const {
        return m_grid.FindCellIndex(m_goal) >= 0 && m_grid.AreOfSameGrid(point, m_goal);
    }
    bool Forced(const Point& point, const Point& side, const Point& move) const {
        return !Free(Add(point, side)) && Free(Add(Add(point, side), move));
    }
    std::optional<Point> Straight(Point point, const Point& step) const {
        const Point side(step.y, step.x);
        const Point otherSide(static_cast<int16_t>(-step.y), static_cast<int16_t>(-step.x));
        for (;;) {
            if (Marked(point)) {
                return std::nullopt;
            }
            if (IsGoal(point) || Forced(point, side, step) || Forced(point, otherSide, step)) {
                return point;
            }
            point = Add(point, step);
            if (!Free(point)) {
                return std::nullopt;
            }
        }
    }
    std::optional<Point> Diagonal(Point point, const Point& step) const {
        const Point alongX(step.x, 0);
        const Point alongY(0, step.y);
        const Point backX(static_cast<int16_t>(-step.x), 0);
        const Point backY(0, static_cast<int16_t>(-step.y));
        for (;;) {
            if (Marked(point)) {
                return std::nullopt;
            }
            if (IsGoal(point) || Forced(point, alongX, alongY) || Forced(point, backX, alongY) ||
                Forced(point, alongY, alongX) || Forced(point, backY, alongX) ||
                (Free(Add(point, alongX)) && Straight(Add(point, alongX), alongX)) ||
                (Free(Add(point, alongY)) && Straight(Add(point, alongY), alongY))) {
                return point;
            }
            if (!m_grid.IsNeighbourReachable(step, point)) {
                return std::nullopt;
            }
            point = Add(point, step);
        }
    }

    const Zaro::GridMap& m_grid;
    const std::unordered_set<Point>& m_marks; // cells
    Point m_goal;
};

Point Centre(int cx, int cy) {
    return Point(static_cast<int16_t>(cx * kTile + kTile / 2),
                 static_cast<int16_t>(cy * kTile + kTile / 2));
}

// Every ray from a few nodes of the grid, with marks and a goal drawn for each node.
void ExpectRaysAsCellByCell(const Zaro::GridMap& grid, Zaro::JumpPointsFinder& finder,
                            std::unordered_set<Point>& marks, std::mt19937& random,
                            int nodes) {
    std::uniform_int_distribution<int> anyX(0, grid.GetGridWidth() - 1);
    std::uniform_int_distribution<int> anyY(0, grid.GetGridHeight() - 1);
    for (int i = 0; i < nodes; ++i) {
        const int cx = anyX(random);
        const int cy = anyY(random);
        // The goal often lies on the node's row or column, where the rays may meet it.
        const int goalKind = static_cast<int>(random() % 4);
        const int gx = goalKind == 1 ? cx : anyX(random);
        const int gy = goalKind == 2 ? cy : anyY(random);
        const Point goal = goalKind == 3 ? Point(-40, Centre(0, cy).y) : Centre(gx, gy);
        finder.SetGoal(goal);
        const int newMarks = static_cast<int>(random() % 4);
        for (int m = 0; m < newMarks; ++m) {
            const int mx = random() % 2 == 0 ? cx : anyX(random);
            const int my = random() % 2 == 0 ? cy : anyY(random);
            finder.AddJumpPoint(Centre(mx, my));
            marks.insert(Point(static_cast<int16_t>(mx), static_cast<int16_t>(my)));
        }
        const CellByCellRays expected(grid, marks, goal);
        for (const Point& step : grid.GetDirections()) {
            SCOPED_TRACE("node (" + std::to_string(cx) + ", " + std::to_string(cy) + "), step (" +
                         std::to_string(step.x) + ", " + std::to_string(step.y) + ")");
            const std::optional<Point> jump = expected.Jump(Centre(cx, cy), step);
            Point found;
            ASSERT_EQ(finder.FindJumpPointSuccessful(Centre(cx, cy), step, found),
                      jump.has_value());
            if (jump) {
                EXPECT_EQ(found, *jump);
            }
        }
    }
}

TEST(JumpPointsScan, RaysMatchACellByCellWalkAcrossWordEdges) {
    struct Row {
        const char* name;
        int width;
        int height;
        double wallChance;
    };
    // The table adds a ring of two cells to each side: 62 tiles make a 64-cell line.
    const std::vector<Row> rows = {
        {"rows of one word less a cell", 61, 9, 0.15},
        {"rows of exactly one word", 62, 9, 0.15},
        {"rows a cell into a second word", 63, 9, 0.15},
        {"columns across two words", 5, 127, 0.15},
        {"both across words, open", 130, 126, 0.03},
        {"both across words, cluttered", 126, 130, 0.3},
        {"one tile", 1, 1, 0.0},
        {"a single row", 200, 1, 0.1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::mt19937 random(static_cast<unsigned>(row.width * 1000 + row.height));
        const Zaro::GridMap grid =
            Zaro::Testing::ScatteredWalls(row.width, row.height, kTile, row.wallChance, random);
        Zaro::JumpPointsFinder finder(grid);
        std::unordered_set<Point> marks;
        ExpectRaysAsCellByCell(grid, finder, marks, random, 60);
    }
}

// The bit rows and columns follow every change of a tile, and marks made for another shape of
// the grid are never read.
TEST(JumpPointsScan, RaysFollowChangedTilesAndResizedGrids) {
    std::mt19937 random(31);
    Zaro::GridMap grid = Zaro::Testing::ScatteredWalls(70, 66, kTile, 0.1, random);
    Zaro::JumpPointsFinder finder(grid);
    std::unordered_set<Point> marks;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round % 4 == 3) {
            // Another shape, the marks forgotten: taller, then wider.
            const bool tall = round == 3;
            grid.New(Zaro::MapProperties(static_cast<uint32_t>((tall ? 20 : 140) * kTile),
                                         static_cast<uint32_t>((tall ? 140 : 20) * kTile),
                                         kTile));
            marks.clear();
            const CellByCellRays none(grid, marks, Centre(0, 0));
            finder.SetGoal(Centre(0, 0));
            for (const Point& step : grid.GetDirections()) {
                Point found;
                EXPECT_EQ(finder.FindJumpPointSuccessful(Centre(5, 5), step, found),
                          none.Jump(Centre(5, 5), step).has_value());
            }
        }
        std::uniform_int_distribution<int> anyX(0, grid.GetGridWidth() - 1);
        std::uniform_int_distribution<int> anyY(0, grid.GetGridHeight() - 1);
        for (int change = 0; change < 200; ++change) {
            const int cx = anyX(random);
            const int cy = anyY(random);
            grid.SetTileStatus(Centre(cx, cy), random() % 3 == 0 ? Zaro::TileStatus::Blocked
                                                                  : Zaro::TileStatus::Free);
        }
        if (round == 5) {
            grid.Clear();
        }
        ExpectRaysAsCellByCell(grid, finder, marks, random, 40);
    }
}

} // namespace
