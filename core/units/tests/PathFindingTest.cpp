/*
 * Checks the open-list heap, the jump-point rules and whole searches by plain A* and its
 * jump-point variant on small grids. The heap and rule tests compare table rows with hand-computed
 * results. The heap is also run beside a simpler reference heap, and the random-grid test compares
 * each search with a plain flood fill. Searches start at the tapped point and look for the unit,
 * so the returned came-from links read forwards, from the unit to the tap. Helpers follow those
 * links and test that each run between waypoints is free.
 */
#include "core/level/grid/GridMap.h"
#include "core/units/AStarJPSPathFinder.h"
#include "core/units/AStarPathFinder.h"
#include "core/units/JumpPointsFinder.h"
#include "core/units/OpenListHeap.h"
#include "testsupport/units/GridMazes.h"

#include <cstdlib>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

using GeometryLib::Point;
using CameFromMap = Zaro::AStarPathFinder::CameFromMap;

// The tables below write steps and costs out as 16, 22 or 32, so they hold only for this tile size
// and must change with it. An even size also puts cell centres on whole coordinates.
constexpr int kTile = 16;

// Cell (0, 0) gives (8, 8) and cell (2, 1) gives (40, 24). Cells outside the map are accepted too,
// which some tests use to place a goal out of reach.
Point Centre(int cx, int cy) {
    return Point(static_cast<int16_t>(cx * kTile + kTile / 2),
                 static_cast<int16_t>(cy * kTile + kTile / 2));
}

// A grid drawn as text: '#' is a wall, 'U' the unit's cell, 'T' the tapped cell, anything else
// free. The first row is the top of the map (y grows upward); U and T stand at cell centres.
struct AsciiGrid {
    // Needs at least one row, since the first one sets the map's width; the other rows should be
    // equally long.
    explicit AsciiGrid(const std::vector<std::string>& rows)
        : grid(Zaro::MapProperties(static_cast<uint32_t>(rows.front().size() * kTile),
                                   static_cast<uint32_t>(rows.size() * kTile), kTile)) {
        const int height = static_cast<int>(rows.size());
        for (int row = 0; row < height; ++row) {
            for (int cx = 0; cx < static_cast<int>(rows[row].size()); ++cx) {
                // Text runs downwards and y upwards, so the row index is flipped: in a drawing of
                // four rows, row 0 becomes cy 3 and row 3 becomes cy 0.
                const int cy = height - 1 - row;
                const char c = rows[row][cx];
                if (c == '#') {
                    grid.SetTileStatus(Centre(cx, cy), Zaro::TileStatus::Blocked);
                } else if (c == 'U') {
                    unit = Centre(cx, cy);
                } else if (c == 'T') {
                    tap = Centre(cx, cy);
                }
            }
        }
    }
    Zaro::GridMap grid;
    // Keeps its default value when the drawing has no such letter, as does the tap; if a letter
    // occurs twice, the last one read wins.
    Point unit;
    Point tap;
};

// A straight or diagonal run of whole tiles, every step of which the grid allows.
bool IsFreeRun(const Zaro::GridMap& grid, Point from, const Point& to) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    // Both differences must be whole tiles, and a diagonal needs equal lengths. From (8, 8), the
    // point (40, 40) passes with 32 and 32, while (40, 24) fails with 32 and 16. The loop below
    // relies on this: only then do its steps land exactly on the target and end.
    if (dx % kTile != 0 || dy % kTile != 0 ||
        (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy))) {
        return false;
    }
    // The sign of each difference times the tile size: a dx of -32 gives a step of -16, and 0
    // stays 0. Equal points give a zero step, but the loop then never runs and the run counts as
    // free.
    const Point step(static_cast<int16_t>((dx > 0) - (dx < 0)) * kTile,
                     static_cast<int16_t>(((dy > 0) - (dy < 0)) * kTile));
    while (!(from == to)) {
        if (!grid.IsNeighbourReachable(step, from)) {
            return false;
        }
        from = Point(static_cast<int16_t>(from.x + step.x), static_cast<int16_t>(from.y + step.y));
    }
    return true;
}

// The came-from links from the unit to the search's start (which maps to itself), unit
// excluded; empty when the unit has no entry. A cycle fails the test.
std::vector<Point> Walk(const CameFromMap& cameFrom, Point unit) {
    std::vector<Point> waypoints;
    auto link = cameFrom.find(unit);
    // Stops at the self-link of the search's start or at a missing link. Links unit to A, A to tap
    // and tap to tap yield [A, tap]. The result is also empty when the unit is itself the start,
    // and a broken chain just ends early, so callers compare the last waypoint with the tap.
    while (link != cameFrom.end() && !(link->second == link->first)) {
        waypoints.push_back(link->second);
        // Each waypoint uses up one map entry, so more waypoints than entries proves that some
        // entry was visited twice.
        if (waypoints.size() > cameFrom.size()) {
            // A non-fatal failure is recorded because the fatal assertions cannot be used in a
            // function that returns a value; the break then ends the endless walk.
            ADD_FAILURE() << "came-from links form a cycle";
            break;
        }
        link = cameFrom.find(link->second);
    }
    return waypoints;
}

// Whether the search, stepping as the grid allows from the tapped point, can reach the unit.
bool IsReachable(const Zaro::GridMap& grid, const Point& tap, const Point& unit) {
    // Breadth-first flood fill that uses only the grid's own step rule and none of the finders'
    // code, so it can serve as an independent answer.
    std::unordered_set<Point> seen{tap};
    std::deque<Point> queue{tap};
    while (!queue.empty()) {
        const Point node = queue.front();
        queue.pop_front();
        // Compared by cell, not by point: whole-tile steps keep the tap's offset within its tile,
        // so the fill may never hit the unit's exact coordinates.
        if (grid.AreOfSameGrid(node, unit)) {
            return true;
        }
        for (const Point& step : grid.GetDirections()) {
            const Point next(static_cast<int16_t>(node.x + step.x),
                             static_cast<int16_t>(node.y + step.y));
            // The order of the two tests matters. A point is marked as seen only once a step to it
            // is allowed; marking it first would lose a cell that is refused diagonally from one
            // side but open from another.
            if (grid.IsNeighbourReachable(step, node) && seen.insert(next).second) {
                queue.push_back(next);
            }
        }
    }
    return false;
}

// Lets one test body run over both searches; the name goes into the failure trace.
struct FinderKind {
    const char* name;
    std::function<std::unique_ptr<Zaro::AStarPathFinder>(const Zaro::GridMap&)> make;
};

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<FinderKind>& FinderKinds() {
    static const std::vector<FinderKind> kinds = {
        {"plain A*",
         [](const Zaro::GridMap& grid) { return std::make_unique<Zaro::AStarPathFinder>(grid); }},
        {"jump points",
         [](const Zaro::GridMap& grid) {
             return std::make_unique<Zaro::AStarJPSPathFinder>(grid);
         }},
    };
    return kinds;
}

TEST(OpenListHeap, PopsByPriorityWithTheFixedTieOrder) {
    struct Row {
        const char* name;
        std::vector<int> priorities; // pushed in order; point i has x = i
        std::vector<int> popped;     // x of the points in pop order
    };
    // In the last row, B (1) climbs over A (2), then C (1) stops below B because an equal entry
    // does not climb: [B A C] -> pop B -> [C A] -> pop C -> [A].
    const std::vector<Row> rows = {
        {"smaller priorities first", {5, 3, 8, 1, 4}, {3, 1, 4, 0, 2}},
        // [A B C D] -> pop A, D sinks to the left child B on a tie -> [B D C] -> pop B -> [D C]
        {"a tie sinks to the left child", {1, 1, 1, 1}, {0, 1, 3, 2}},
        {"an equal newcomer stays below its parent", {2, 1, 1}, {1, 2, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Zaro::OpenListHeap heap;
        for (std::size_t i = 0; i < row.priorities.size(); ++i) {
            // The x coordinate serves as the entry's identity, so the pop order of equal
            // priorities becomes visible.
            Point point(static_cast<int16_t>(i), 0);
            point.priority = row.priorities[i];
            heap.Push(point);
        }
        std::vector<int> popped;
        while (!heap.Empty()) {
            popped.push_back(heap.Top().x);
            heap.Pop();
        }
        EXPECT_EQ(popped, row.popped);
    }
}

// The sift rule one level at a time, as the heap's rule reads.
class LevelByLevelHeap {
public:
    bool Empty() const { return m_entries.empty(); }
    const Point& Top() const { return m_entries.front(); }
    // Climbs only past parents with a strictly greater priority, so an equal entry stays below.
    // The argument is read again after the vector may have grown and must not refer to one of its
    // elements.
    void Push(const Point& entry) {
        m_entries.push_back(entry);
        for (std::size_t index = m_entries.size() - 1; index > 0;) {
            const std::size_t parent = (index - 1) / 2;
            if (m_entries[parent].priority <= entry.priority) {
                break;
            }
            std::swap(m_entries[parent], m_entries[index]);
            index = parent;
        }
    }
    // Needs a non-empty heap. The last entry takes the root's place and then sinks; with a single
    // entry the vector is simply left empty and the loop ends at once.
    void Pop() {
        m_entries.front() = m_entries.back();
        m_entries.pop_back();
        for (std::size_t index = 0;;) {
            std::size_t child = 2 * index + 1;
            if (child >= m_entries.size()) {
                break;
            }
            // Strictly smaller, so the left child is taken when both are equal. For index 1 the
            // children are 3 and 4, and the right one may not exist.
            if (child + 1 < m_entries.size() &&
                m_entries[child + 1].priority < m_entries[child].priority) {
                ++child;
            }
            // The entry stops only above a strictly greater child and sinks past an equal one.
            // Loosening this comparison would change the order in which ties are popped.
            if (m_entries[child].priority > m_entries[index].priority) {
                break;
            }
            std::swap(m_entries[child], m_entries[index]);
            index = child;
        }
    }

private:
    // A binary heap laid out in an array: the children of i are 2i + 1 and 2i + 2, and no entry
    // has a greater priority than its children.
    std::vector<Point> m_entries;
};

TEST(OpenListHeap, PopsAsTheLevelByLevelRuleOverLongRunsOfTies) {
    // Few distinct priorities make ties at every depth; the sizes pass through the depths
    // where a pop sinks two levels a step and where it ends level by level.
    for (const int distinct : {2, 5, 40}) {
        SCOPED_TRACE(distinct);
        // Seeding with the loop value makes every run repeat the same sequence, so a reported step
        // can be reproduced.
        std::mt19937 random(static_cast<unsigned>(distinct));
        std::uniform_int_distribution<int> priorityOf(0, distinct - 1);
        std::uniform_int_distribution<int> action(0, 9);
        Zaro::OpenListHeap heap;
        LevelByLevelHeap reference;
        int pushed = 0;
        // The first 10000 steps push about six times in ten, a net gain of some 2000 entries; the
        // rest push four times in ten and shrink the heap through the same sizes again.
        for (int step = 0; step < 20000; ++step) {
            // More pushes than pops while the heap is small, so that it grows to hundreds.
            if (reference.Empty() || action(random) < (step < 10000 ? 6 : 4)) {
                // There are at most 20000 pushes, so the numbers never wrap and each x identifies
                // one entry within 16 bits.
                Point point(static_cast<int16_t>(pushed++ % 30000), 0);
                point.priority = priorityOf(random);
                heap.Push(point);
                reference.Push(point);
            } else {
                // Comparing x rather than priority also catches a different order among ties. The
                // check is fatal because once the heaps diverge, later comparisons mean nothing.
                ASSERT_EQ(heap.Top().x, reference.Top().x) << "at step " << step;
                heap.Pop();
                reference.Pop();
            }
        }
    }
}

TEST(AStarPathFinder, CostsAreTruncatedDistancesAndTheHeuristicIsManhattan) {
    const Zaro::GridMap grid(Zaro::MapProperties(64, 64, kTile));
    const Zaro::AStarPathFinder finder(grid);
    struct Row {
        const char* name;
        Point from, to;
        int cost, heuristic;
    };
    // The diagonal is the root of 512, 22.6, cut to 22, and the knight's jump is the root of 1280,
    // 35.8, cut to 35. The last row squares 65535, which overflows 32 bits. A diagonal tile is
    // estimated at 32 but costs 22, so a search need not return the shortest path; the tests
    // further down check the validity of paths, not their length.
    const std::vector<Row> rows = {
        {"straight tile", {0, 0}, {16, 0}, 16, 16},
        {"diagonal tile", {0, 0}, {16, 16}, 22, 32},
        {"knight's jump", {0, 0}, {16, -32}, 35, 48},
        {"whole 16-bit range", {-32768, -32768}, {32767, 32767}, 92680, 131070},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(finder.CalcPathCost(row.from, row.to), row.cost);
        EXPECT_EQ(finder.Heuristic(row.from, row.to), row.heuristic);
    }
}

TEST(AStarPathFinder, NeighboursFollowTheDirectionOrderAndRefuseSqueezes) {
    const AsciiGrid fixture({".#.", //
                             "#U.", //
                             "..."});
    Zaro::AStarPathFinder finder(fixture.grid);
    // (0, 2) is free but lies between the walls (0, 1) and (1, 2).
    const std::vector<Point> expected = {Centre(2, 1), Centre(1, 0), Centre(2, 2), Centre(0, 0),
                                         Centre(2, 0)};
    // The order is compared too: straight steps come before diagonals. The steps to (2, 2) and (0,
    // 0) each pass one wall and stay allowed; a diagonal is refused only when both cells beside it
    // are walls.
    EXPECT_EQ(finder.GetNextNodeSet(fixture.unit), expected);
}

TEST(JumpPointsFinder, CandidateDirectionsDependOnTheDirectionOfTravel) {
    const Zaro::GridMap grid(Zaro::MapProperties(64, 64, kTile));
    Zaro::JumpPointsFinder finder(grid);
    struct Row {
        const char* name;
        Point direction;
        std::vector<Point> candidates;
    };
    // A straight step keeps itself and the two diagonals leaning the same way. A diagonal step
    // keeps itself, its two straight parts and the two diagonals at right angles to it. The order
    // within each list is part of the expectation.
    const std::vector<Row> rows = {
        {"start: all eight", {0, 0}, grid.GetDirections()},
        {"up", {0, 16}, {{0, 16}, {16, 16}, {-16, 16}}},
        {"left", {-16, 0}, {{-16, 0}, {-16, 16}, {-16, -16}}},
        {"down-right", {16, -16}, {{16, -16}, {16, 0}, {0, -16}, {16, 16}, {-16, -16}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(finder.GetNeighbourDirections(Point(), row.direction), row.candidates);
    }
}

TEST(JumpPointsFinder, RaysStopAtForcedNeighboursGoalsAndKnownPoints) {
    const AsciiGrid fixture({"......", // y = 3
                             "..#...", // y = 2
                             "......", // y = 1
                             "....#."});
    struct Row {
        const char* name;
        Point start, step;
        Point goal;
        std::vector<Point> known;
        bool found;
        Point jumpPoint;
    };
    // Lies at (1608, 1608), well off this 96 by 64 map, so no ray can end there by reaching the
    // goal.
    const Point far = Centre(100, 100);
    // Moving right, (2, 1) is a jump point because the cell above it is a wall and (3, 2) beyond
    // is free. The goal (20, 20) lies in cell (1, 1), yet the answer is that cell's centre on the
    // ray, (24, 24). With (2, 1) already known the ray must end there: going on, it would find (4,
    // 1), beside the wall (4, 0) with (5, 0) free.
    const std::vector<Row> rows = {
        {"beside a wall with a free cell ahead",
         Centre(0, 1),
         {16, 0},
         far,
         {},
         true,
         Centre(2, 1)},
        {"along the top edge, the wall below", Centre(0, 3), {16, 0}, far, {}, true, Centre(2, 3)},
        {"the map's edge is no forced neighbour", Centre(0, 3), {0, -16}, far, {}, false, {}},
        {"into a wall", Centre(5, 0), {-16, 0}, far, {}, false, {}},
        {"the goal's cell", Centre(0, 1), {16, 0}, Point(20, 20), {}, true, Centre(1, 1)},
        {"a point already handed out", Centre(0, 1), {16, 0}, far, {Centre(2, 1)}, false, {}},
        {"diagonal whose straight scan meets a forced neighbour",
         Centre(0, 0),
         {16, 16},
         far,
         {},
         true,
         Centre(1, 1)},
        {"diagonal into a wall", Centre(3, 1), {16, -16}, far, {}, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new finder for each row keeps known points and goals from leaking into the next.
        Zaro::JumpPointsFinder finder(fixture.grid);
        for (const Point& known : row.known) {
            finder.AddJumpPoint(known);
        }
        finder.SetGoal(row.goal);
        Point jumpPoint;
        ASSERT_EQ(finder.FindJumpPointSuccessful(row.start, row.step, jumpPoint), row.found);
        if (row.found) {
            EXPECT_EQ(jumpPoint, row.jumpPoint);
        }
    }
}

TEST(PathFinders, SolveEdgeCases) {
    const AsciiGrid open({"U..", //
                          "...", //
                          "..T"});
    const AsciiGrid room({"#####", //
                          "#U#T.", //
                          "#####", //
                          "....."});
    const AsciiGrid wall({"U...", //
                          "##..", //
                          "..#.", //
                          "...."});
    // The unit stands at (8, 40) and this point is (4, 45): a different point in the same cell,
    // which spans x 0 to 15 and y 32 to 47.
    const Point inUnitsCell(static_cast<int16_t>(open.unit.x - 4),
                            static_cast<int16_t>(open.unit.y + 5));
    for (const FinderKind& kind : FinderKinds()) {
        SCOPED_TRACE(kind.name);
        {
            SCOPED_TRACE("tap in the unit's own cell: the unit is filed under the tap");
            auto finder = kind.make(open.grid);
            EXPECT_EQ(finder->Solve(inUnitsCell, open.unit),
                      (CameFromMap{{open.unit, inUnitsCell}}));
        }
        {
            SCOPED_TRACE("unit on the tap");
            auto finder = kind.make(open.grid);
            EXPECT_EQ(finder->Solve(open.unit, open.unit), (CameFromMap{{open.unit, open.unit}}));
        }
        {
            SCOPED_TRACE("closed room");
            auto finder = kind.make(room.grid);
            EXPECT_EQ(finder->Solve(room.tap, room.unit).count(room.unit), 0u);
            // Searches the other way, out of the sealed cell. Reusing the finder also shows that a
            // search starts afresh: the first one filed this tap under itself, and a leftover
            // entry would make the count 1.
            EXPECT_EQ(finder->Solve(room.unit, room.tap).count(room.tap), 0u);
        }
        {
            SCOPED_TRACE("a map without tiles");
            const Zaro::GridMap empty(Zaro::MapProperties(0, 0, kTile));
            auto finder = kind.make(empty);
            // Even with nowhere to step, the search's start is filed under itself, so the result
            // is never empty here.
            EXPECT_EQ(finder->Solve(Centre(0, 0), Centre(2, 2)),
                      (CameFromMap{{Centre(0, 0), Centre(0, 0)}}));
        }
        {
            SCOPED_TRACE("a grid never given tiles");
            const Zaro::GridMap unloaded;
            auto finder = kind.make(unloaded);
            EXPECT_EQ(finder->Solve(Point(0, 0), Point(2, 2)),
                      (CameFromMap{{Point(0, 0), Point(0, 0)}}));
        }
        {
            SCOPED_TRACE("tap far outside the map");
            auto finder = kind.make(open.grid);
            const Point outside(-3000, -3000);
            EXPECT_EQ(finder->Solve(outside, open.unit), (CameFromMap{{outside, outside}}));
        }
        {
            SCOPED_TRACE("tap just outside the map's edge");
            auto finder = kind.make(open.grid);
            // One tile left of the unit, at (-8, 40). Unlike the distant tap above, a single step
            // from here enters the map, so the search must succeed although its start is outside.
            const Point outside(static_cast<int16_t>(open.unit.x - kTile), open.unit.y);
            const std::vector<Point> waypoints = Walk(finder->Solve(outside, open.unit), open.unit);
            ASSERT_FALSE(waypoints.empty());
            EXPECT_EQ(waypoints.back(), outside);
        }
        {
            SCOPED_TRACE("tap on a wall: only the last link touches it");
            auto finder = kind.make(wall.grid);
            const Point onWall = Centre(2, 1);
            const std::vector<Point> waypoints = Walk(finder->Solve(onWall, wall.unit), wall.unit);
            ASSERT_FALSE(waypoints.empty());
            EXPECT_EQ(waypoints.back(), onWall);
            // Leaves out the last waypoint, the tapped wall itself. Writing i + 1 on the left
            // avoids subtracting from an unsigned size.
            for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) {
                EXPECT_TRUE(wall.grid.IsUnoccupied(waypoints[i]));
            }
        }
    }
}

// A map as wide as 16-bit points allow: the last node lies a step short of the coordinate
// range, and a tap on the map's far edge pixel is outside it.
TEST(PathFinders, SearchesReachTheFarEdgeOfTheWidestMap) {
    struct Row {
        const char* name;
        unsigned tile;
        Point tap, unit;
    };
    const std::vector<Row> rows = {
        {"tile size 1, tap on the last pixel", 1, Point(32766, 0), Point(0, 0)},
        {"tile size 7, tap on the last pixel", 7, Point(32766, 3), Point(3, 3)},
        {"tile size 7, tap just past the map", 7, Point(32767, 3), Point(4, 3)},
    };
    for (const Row& row : rows) {
        // One tile high, so the search has to cross the whole width. With tile size 7 the map has
        // exactly 4681 columns, since 7 * 4681 = 32767.
        const Zaro::GridMap grid(Zaro::MapProperties(32767, row.tile, row.tile));
        for (const FinderKind& kind : FinderKinds()) {
            SCOPED_TRACE(std::string(row.name) + ", " + kind.name);
            const CameFromMap cameFrom = kind.make(grid)->Solve(row.tap, row.unit);
            const std::vector<Point> waypoints = Walk(cameFrom, row.unit);
            ASSERT_FALSE(waypoints.empty());
            EXPECT_EQ(waypoints.back(), row.tap);
            // Catches coordinates that wrap round: a step right from 32766 with tile size 7 would
            // be 32773, which becomes -32763 in 16 bits and lies outside the map.
            for (const auto& [node, parent] : cameFrom) {
                EXPECT_TRUE(node == row.tap || grid.IsUnoccupied(node))
                    << "(" << node.x << ", " << node.y << ")";
            }
        }
    }
}

// Random mazes and scattered walls: whenever the unit can be reached from the tap, the links
// lead from the unit to the tapped point along free straight or diagonal runs; otherwise the
// unit has no entry.
TEST(PathFinders, PathsOnRandomGridsAreFreeRunsToTheTap) {
    std::mt19937 random(20261226);
    int reachable = 0;
    int unreachable = 0;
    for (int round = 0; round < 300; ++round) {
        // Even rounds build mazes with a size argument from 8 to 12. Odd rounds scatter walls, and
        // as round % 4 is then 1 or 3, their last factor is 0.25 or 0.45.
        const bool maze = round % 2 == 0;
        const Zaro::GridMap grid =
            maze ? Zaro::Testing::Maze(8 + round % 5, kTile, 20, random)
                 : Zaro::Testing::ScatteredWalls(24, 18, kTile, 0.15 + 0.1 * (round % 4), random);
        const Point unit = Zaro::Testing::RandomFreeCentre(grid, random);
        std::uniform_int_distribution<int> anyX(0, grid.GetGridWidth() - 1);
        std::uniform_int_distribution<int> anyY(0, grid.GetGridHeight() - 1);
        // Drawn in separate statements because the order in which function arguments are evaluated
        // is unspecified; drawing both inside one call could give different taps on different
        // compilers.
        const int tapY = anyY(random);
        const int tapX = anyX(random);
        const Point tap = Centre(tapX, tapY); // may be a wall
        const bool expected = IsReachable(grid, tap, unit);
        (expected ? reachable : unreachable) += 1;
        for (const FinderKind& kind : FinderKinds()) {
            SCOPED_TRACE(std::string(kind.name) + (maze ? " in maze" : " among walls") + " round " +
                         std::to_string(round));
            auto finder = kind.make(grid);
            const CameFromMap cameFrom = finder->Solve(tap, unit);
            ASSERT_EQ(cameFrom.count(unit) == 1, expected);
            // At most one node per cell, plus the unit filed under its own point.
            EXPECT_LE(cameFrom.size(),
                      static_cast<std::size_t>(grid.GetGridWidth() * grid.GetGridHeight()) + 1);
            if (!expected) {
                continue;
            }
            const std::vector<Point> waypoints = Walk(cameFrom, unit);
            Point from = unit;
            for (const Point& waypoint : waypoints) {
                // A tapped wall cannot be entered from the unit's side, so the last run is also
                // tried in the direction of the search, out of the tap.
                ASSERT_TRUE(IsFreeRun(grid, from, waypoint) ||
                            (waypoint == tap && IsFreeRun(grid, tap, from)))
                    << "(" << from.x << ", " << from.y << ") to (" << waypoint.x << ", "
                    << waypoint.y << ")";
                from = waypoint;
            }
            // Also fails when the links stop short of the tap; if the unit is on the tap there are
            // no waypoints and the unit itself is compared.
            EXPECT_TRUE(grid.AreOfSameGrid(from, tap));
        }
    }
    // Both outcomes must have been exercised for the property to mean anything.
    EXPECT_GT(reachable, 50);
    EXPECT_GT(unreachable, 20);
}

} // namespace
