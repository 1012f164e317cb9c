#include "core/units/PathFindingSteerer.h"

#include "core/level/grid/BlockableManager.h"
#include "core/level/grid/GridMapComponents.h"
#include "core/units/PlayerState.h"
#include "core/units/Seek.h"
#include "core/units/SteerableUnit.h"
#include "testsupport/units/GridMazes.h"
#include "testsupport/units/TestWorld.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;

constexpr int kTile = 16;

FPoint CentreOf(int cx, int cy) {
    return FPoint(static_cast<float>(cx * kTile + kTile / 2),
                  static_cast<float>(cy * kTile + kTile / 2));
}

float Distance(const FPoint& a, const FPoint& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Grid components drawn as text, as in the test world: '#' a wall, 'U' the unit's cell,
// 'T' the tapped cell; the first row is the top. The free rectangles are given in cells.
struct Fixture {
    Fixture(const std::vector<std::string>& rows, std::vector<GeometryLib::Rect> rectangles) {
        const int height = static_cast<int>(rows.size());
        components.gridMap.New(
            Zaro::MapProperties(static_cast<uint32_t>(rows.front().size() * kTile),
                                static_cast<uint32_t>(height * kTile), kTile));
        components.maximalRectangles = std::move(rectangles);
        for (int row = 0; row < height; ++row) {
            for (int cx = 0; cx < static_cast<int>(rows[row].size()); ++cx) {
                const int cy = height - 1 - row;
                const char c = rows[row][cx];
                if (c == '#') {
                    components.gridMap.SetTileStatus(GeometryLib::FPointToPoint(CentreOf(cx, cy)),
                                                     Zaro::TileStatus::Blocked);
                } else if (c == 'U') {
                    unitCentre = CentreOf(cx, cy);
                } else if (c == 'T') {
                    tapCentre = CentreOf(cx, cy);
                    hasTap = true;
                }
            }
        }
        unit.steerable.SetPosition(unitCentre);
    }
    Zaro::GridMapComponents components;
    Zaro::BlockableManager blockables{components.gridMap};
    Zaro::SteerableUnit unit;
    FPoint unitCentre;
    FPoint tapCentre;
    bool hasTap = false;
};

// Where the unit is heading after one step of its steerer, as a unit vector.
FPoint HeadingAfterOneStep(Zaro::SteerableUnit& unit) {
    unit.steerer.Update(Zaro::Testing::TestWorld::kStep);
    const FPoint steering = unit.steerable.GetSteering();
    const float length = std::hypot(steering.x, steering.y);
    return length == 0.0f ? FPoint() : FPoint(steering.x / length, steering.y / length);
}

FPoint DirectionTo(const FPoint& from, const FPoint& to) {
    const float length = Distance(from, to);
    return FPoint((to.x - from.x) / length, (to.y - from.y) / length);
}

// What MoveTo leaves on the unit: a steering heading for a point, no steering, or the
// steering the unit already had.
struct Outcome {
    enum class Kind { HeadsFor, Stands, Untouched } kind;
    FPoint point;
};

Outcome HeadsFor(const FPoint& point) {
    return {Outcome::Kind::HeadsFor, point};
}
const Outcome kStands{Outcome::Kind::Stands, {}};
const Outcome kUntouched{Outcome::Kind::Untouched, {}};

TEST(PathFindingSteerer, MoveToInstallsAnArrivalAPathOrNothing) {
    struct Row {
        const char* name;
        std::vector<std::string> rows;
        std::vector<GeometryLib::Rect> rectangles;
        FPoint tap; // offset from the centre of the 'T' cell, or of the 'U' cell if there is none
        Zaro::PlayerState overtake; // a death or an exit, or None
        Outcome outcome;            // a HeadsFor point is an offset from the same centre
    };
    // The rectangle list is trusted: in the first row it spans a wall, so heading straight
    // at the exact tapped point, into the wall, shows that no search ran.
    const std::vector<Row> rows = {
        {"shared free rectangle: straight arrival at the exact tap",
         {".....", "U#..T", "....."},
         {GeometryLib::Rect(5, 1, Point(0, 1))},
         {3.5f, -2.25f},
         Zaro::PlayerState::None,
         HeadsFor({3.5f, -2.25f})},
        {"tap in the unit's cell, outside every rectangle: a path of the truncated tap",
         {"...", ".U.", "..."},
         {},
         {4.7f, 5.2f},
         Zaro::PlayerState::None,
         HeadsFor({4.0f, 5.0f})},
        {"unit on the tap",
         {"...", ".U.", "..."},
         {},
         {0.0f, 0.0f},
         Zaro::PlayerState::None,
         kStands},
        {"closed room",
         {"#####", "#U#T.", "#####"},
         {},
         {0.0f, 0.0f},
         Zaro::PlayerState::None,
         kStands},
        {"tap far outside the map",
         {"...", ".U.", "..."},
         {},
         {-3000.0f, 0.0f},
         Zaro::PlayerState::None,
         kStands},
        // Cells round down: a tap 6 units left of the map is not in the map's first column.
        {"tap just off the map's edge",
         {"U..", "...", "..."},
         {GeometryLib::Rect(3, 3, Point(0, 0))},
         {-14.0f, 0.0f},
         Zaro::PlayerState::None,
         kStands},
        {"dead unit",
         {".....", "U...T", "....."},
         {},
         {0.0f, 0.0f},
         Zaro::PlayerState::SpikeDeath,
         kUntouched},
        {"exiting unit, walking onto its pad",
         {".....", "U...T", "....."},
         {},
         {0.0f, 0.0f},
         Zaro::PlayerState::Exit,
         kUntouched},
        {"unit leaving with the bag of money",
         {".....", "U...T", "....."},
         {},
         {0.0f, 0.0f},
         Zaro::PlayerState::MoneyExit,
         kUntouched},
        {"tap with a NaN coordinate, which would have become cell (0, 0)",
         {"U..", "...", "..."},
         {GeometryLib::Rect(3, 3, Point(0, 0))},
         {std::nanf(""), 0.0f},
         Zaro::PlayerState::None,
         kUntouched},
        {"tap at infinity",
         {"U..", "...", "..."},
         {},
         {INFINITY, 0.0f},
         Zaro::PlayerState::None,
         kUntouched},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture fixture(row.rows, row.rectangles);
        const FPoint origin = fixture.hasTap ? fixture.tapCentre : fixture.unitCentre;
        const FPoint seekTarget = fixture.unitCentre - FPoint(100.0f, 0.0f);
        std::unique_ptr<Zaro::Steering> seek =
            std::make_unique<Zaro::Seek>(fixture.unit.steerable, seekTarget);
        fixture.unit.steerer.AppendSteering(seek);
        fixture.unit.steerable.GetStateManager().SetOvertakeState(row.overtake);
        Zaro::PathFindingSteerer steerer(fixture.unit, fixture.components, fixture.blockables);
        steerer.MoveTo(origin + row.tap);
        switch (row.outcome.kind) {
        case Outcome::Kind::Stands:
            EXPECT_TRUE(fixture.unit.steerer.Empty());
            break;
        case Outcome::Kind::Untouched: {
            const FPoint heading = HeadingAfterOneStep(fixture.unit);
            EXPECT_NEAR(heading.x, -1.0f, 1e-4f);
            EXPECT_NEAR(heading.y, 0.0f, 1e-4f);
            break;
        }
        case Outcome::Kind::HeadsFor: {
            ASSERT_FALSE(fixture.unit.steerer.Empty());
            const FPoint expected = DirectionTo(fixture.unitCentre, origin + row.outcome.point);
            const FPoint heading = HeadingAfterOneStep(fixture.unit);
            EXPECT_NEAR(heading.x, expected.x, 1e-4f);
            EXPECT_NEAR(heading.y, expected.y, 1e-4f);
            break;
        }
        }
    }
}

TEST(PathFindingSteerer, MovePathEndsBeforeABlockedOrUnlinkedPoint) {
    Fixture fixture({"....", //
                     "...#", //
                     "U..."},
                    {});
    const Zaro::PathFindingSteerer steerer(fixture.unit, fixture.components, fixture.blockables);
    const Point a(8, 8), b(24, 8), c(40, 24), wall(56, 24);
    struct Row {
        const char* name;
        Zaro::AStarPathFinder::CameFromMap cameFrom;
        Point target;
        std::vector<FPoint> path;
    };
    const std::vector<Row> rows = {
        {"to the target", {{a, b}, {b, c}, {c, c}}, c, {{24, 8}, {40, 24}}},
        {"the blocked target is left out",
         {{a, b}, {b, c}, {c, wall}, {wall, wall}},
         wall,
         {{24, 8}, {40, 24}}},
        {"a point without a link ends the walk", {{a, b}}, c, {{24, 8}}},
        {"the start is the target", {{a, a}}, a, {}},
        {"a cycle ends once every link is used", {{a, b}, {b, a}}, c, {{24, 8}, {8, 8}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(steerer.GetMovePath(row.cameFrom, a, row.target), row.path);
    }
}

// Steps the world until the unit's steering has finished (or a minute has passed).
void StepUntilSettled(Zaro::Testing::TestWorld& world, Zaro::SteerableUnit& unit) {
    for (int step = 0; step < 2000 && !unit.steerer.Empty(); ++step) {
        world.Step();
    }
}

// The free cells of a grid as test-world rows.
std::vector<std::string> RowsOf(const Zaro::GridMap& grid) {
    std::vector<std::string> rows;
    for (int cy = grid.GetGridHeight() - 1; cy >= 0; --cy) {
        std::string line;
        for (int cx = 0; cx < grid.GetGridWidth(); ++cx) {
            line += grid.IsUnoccupied(Zaro::Testing::CellCentre(grid, cx, cy)) ? '.' : '#';
        }
        rows.push_back(line);
    }
    return rows;
}

// The number of side-by-side cell steps from one cell to another over free cells, or -1 when
// there is no way. A diagonal step needs a free side cell, so side steps reach the same cells.
int CellStepsBetween(const Zaro::GridMap& grid, Point from, Point to) {
    const int width = grid.GetGridWidth();
    const auto free = [&](int cx, int cy) {
        return cx >= 0 && cy >= 0 && cx < width && cy < grid.GetGridHeight() &&
               grid.IsUnoccupied(Zaro::Testing::CellCentre(grid, cx, cy));
    };
    std::vector<int> steps(static_cast<std::size_t>(width * grid.GetGridHeight()), -1);
    std::deque<Point> queue{from};
    steps[static_cast<std::size_t>(from.y * width + from.x)] = 0;
    while (!queue.empty()) {
        const Point cell = queue.front();
        queue.pop_front();
        const int here = steps[static_cast<std::size_t>(cell.y * width + cell.x)];
        if (cell == to) {
            return here;
        }
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = cell.x + dx;
            const int ny = cell.y + dy;
            if (free(nx, ny) && steps[static_cast<std::size_t>(ny * width + nx)] < 0) {
                steps[static_cast<std::size_t>(ny * width + nx)] = here + 1;
                queue.emplace_back(static_cast<int16_t>(nx), static_cast<int16_t>(ny));
            }
        }
    }
    return -1;
}

// A random pixel of a random free cell: anywhere in the cell, or within 2 pixels of one of
// its sides, where a tap lands beside a corridor wall.
FPoint RandomTapInAFreeCell(const Zaro::GridMap& grid, std::mt19937& random) {
    const int tile = static_cast<int>(grid.GetProperties().tileSize);
    const Point centre = Zaro::Testing::RandomFreeCentre(grid, random);
    const int cellX = centre.x - tile / 2;
    const int cellY = centre.y - tile / 2;
    std::uniform_int_distribution<int> anywhere(0, tile - 1);
    std::uniform_int_distribution<int> nearSide(0, 2);
    int x = anywhere(random);
    int y = anywhere(random);
    switch (std::uniform_int_distribution<int>(0, 5)(random)) {
    case 0:
        x = nearSide(random);
        break;
    case 1:
        x = tile - 1 - nearSide(random);
        break;
    case 2:
        y = nearSide(random);
        break;
    case 3:
        y = tile - 1 - nearSide(random);
        break;
    default:
        break;
    }
    return FPoint(static_cast<float>(cellX + x) + 0.5f, static_cast<float>(cellY + y) + 0.5f);
}

// Taps on random pixels of random mazes, one after another from wherever the unit stopped,
// with the unit's wall avoidance on and the game's 32-pixel tiles. A reachable tap is reached
// when the unit's steering has finished within twice the time a straight walk of the way at
// full speed takes, and the unit stands by the tap: within 2 pixels of it, give or take the
// 8 pixels by which a stop beside a wall is kept off the wall (pinned exactly below). A unit
// caught on a corner never finishes; no more than 2 taps in 100 may end so.
TEST(PathFindingSteerer, TapsOnRandomPixelsOfMazesAreReached) {
    constexpr uint32_t kMazeTile = 32;
    constexpr float kFullSpeed = 200.0f;
    const float kNear = 3.0f + 8.0f * std::sqrt(2.0f);
    std::mt19937 random(7);
    int reachable = 0;
    int reached = 0;
    std::string missed;
    for (int round = 0; round < 40; ++round) {
        const Zaro::GridMap maze = Zaro::Testing::Maze(7, kMazeTile, 12, random);
        Zaro::Testing::TestWorld world(RowsOf(maze), kMazeTile);
        Zaro::SteerableUnit& unit = world.AddUnit(
            1, GeometryLib::PointToFPoint(Zaro::Testing::RandomFreeCentre(maze, random)));
        for (int tap = 0; tap < 15; ++tap) {
            const FPoint target = RandomTapInAFreeCell(maze, random);
            const int cells = CellStepsBetween(
                maze,
                maze.GetGridFromPosition(GeometryLib::FPointToPoint(unit.steerable.GetPosition())),
                maze.GetGridFromPosition(GeometryLib::FPointToPoint(target)));
            Zaro::PathFindingSteerer steerer(unit, world.GetMap().gridMapComponents,
                                             world.GetBlockables());
            steerer.MoveTo(target);
            if (cells < 0) {
                EXPECT_TRUE(unit.steerer.Empty());
                continue;
            }
            ++reachable;
            const int bound = static_cast<int>(2.0f * static_cast<float>((cells + 2) * kMazeTile) /
                                               kFullSpeed / Zaro::Testing::TestWorld::kStep);
            for (int step = 0; step < bound && !unit.steerer.Empty(); ++step) {
                world.Step();
            }
            if (unit.steerer.Empty() && Distance(unit.steerable.GetPosition(), target) < kNear) {
                ++reached;
            } else {
                missed += " maze " + std::to_string(round) + " tap " + std::to_string(tap) + ";";
            }
        }
    }
    EXPECT_GT(reachable, 500);
    EXPECT_GE(reached * 100, reachable * 98)
        << reached << " of " << reachable << ", missed:" << missed;
}

// A tap right beside a wall ends where the unit can stand: the avoidance stops a unit short
// of a wall, so a stop at the wall itself would never count as reached and the path would
// keep steering the unit. The stop keeps 8 pixels off the walls beside its cell and off the
// corner of a wall diagonally beside it (moved the shorter way out); elsewhere it is the tap.
TEST(PathFindingSteerer, TapsBesideWallsFinishOffTheWalls) {
    struct Row {
        const char* name;
        FPoint tap;
        FPoint stop;
        bool straight; // the bottom corridor is one free rectangle: no search
    };
    const std::vector<Row> rows = {
        {"a pixel from the wall to the right", {191.5f, 48.5f}, {184.0f, 48.0f}, false},
        {"a pixel and a half above the wall below", {112.5f, 33.5f}, {112.0f, 40.0f}, false},
        {"in the corner of two walls", {190.5f, 33.5f}, {184.0f, 40.0f}, false},
        {"beside the corner of a wall diagonally up and right",
         {127.5f, 61.5f},
         {127.0f, 56.0f},
         false},
        {"beside a free neighbour", {96.5f, 112.5f}, {96.0f, 112.0f}, false},
        {"away from every wall", {115.5f, 108.5f}, {115.0f, 108.0f}, false},
        {"straight, a pixel from the wall to the right", {191.5f, 48.5f}, {184.0f, 48.5f}, true},
        {"straight, away from every wall", {150.5f, 45.25f}, {150.5f, 45.25f}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Zaro::Testing::TestWorld world({"#######", //
                                        "#.....#", //
                                        "#.#.#.#", //
                                        "#.....#", //
                                        "#######"},
                                       32);
        if (row.straight) {
            world.GetMap().gridMapComponents.maximalRectangles = {
                GeometryLib::Rect(5, 1, Point(1, 1))};
        }
        Zaro::SteerableUnit& unit = world.AddUnit(1, world.CellCentre(1, 1));
        Zaro::PathFindingSteerer steerer(unit, world.GetMap().gridMapComponents,
                                         world.GetBlockables());
        steerer.MoveTo(row.tap);
        StepUntilSettled(world, unit);
        EXPECT_TRUE(unit.steerer.Empty());
        EXPECT_LT(Distance(unit.steerable.GetPosition(), row.stop), 2.0f)
            << unit.steerable.GetPosition().x << ", " << unit.steerable.GetPosition().y;
    }
}

// A tap on a wall: the unit walks up to the wall and stops on the last free waypoint, one
// tile (straight or diagonal) short of the tapped point.
TEST(PathFindingSteerer, TapOnAWallStopsBesideIt) {
    constexpr float kMazeTile = 32.0f;
    Zaro::Testing::TestWorld world({"########", //
                                    "#......#", //
                                    "#....#.#", //
                                    "#U.....#", //
                                    "########"},
                                   static_cast<uint32_t>(kMazeTile));
    const FPoint onWall = world.CellCentre(5, 2) + FPoint(3.0f, -4.0f);
    Zaro::SteerableUnit& unit = world.AddUnit(1, world.CellCentre(1, 1));
    Zaro::PathFindingSteerer steerer(unit, world.GetMap().gridMapComponents, world.GetBlockables());
    steerer.MoveTo(onWall);
    StepUntilSettled(world, unit);
    const FPoint position = unit.steerable.GetPosition();
    EXPECT_FALSE(world.IsWallAt(position));
    const float fromWall = Distance(position, onWall);
    EXPECT_TRUE(std::fabs(fromWall - kMazeTile) < 2.0f ||
                std::fabs(fromWall - kMazeTile * std::sqrt(2.0f)) < 2.0f)
        << fromWall;
}

TEST(PathFindingSteerer, TapToMoveInsideAFreeRectangleArrives) {
    auto world = Zaro::Testing::TestWorld::WalledRoom(12, 8, kTile);
    world->GetMap().gridMapComponents.maximalRectangles = {GeometryLib::Rect(10, 6, Point(1, 1))};
    const FPoint target(150.5f, 90.25f);
    Zaro::SteerableUnit& unit = world->AddUnit(1, CentreOf(1, 1));
    Zaro::PathFindingSteerer steerer(unit, world->GetMap().gridMapComponents,
                                     world->GetBlockables());
    steerer.MoveTo(target);
    StepUntilSettled(*world, unit);
    EXPECT_LT(Distance(unit.steerable.GetPosition(), target), 2.0f);
}

} // namespace
