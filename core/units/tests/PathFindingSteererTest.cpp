#include "core/units/PathFindingSteerer.h"

#include "core/level/BlockableManager.h"
#include "core/level/GridMapComponents.h"
#include "core/units/PlayerState.h"
#include "core/units/Seek.h"
#include "core/units/SteerableUnit.h"
#include "testsupport/units/GridMazes.h"
#include "testsupport/units/TestWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <string>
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
        bool dead;
        Outcome outcome; // a HeadsFor point is an offset from the same centre
    };
    // The rectangle list is trusted: in the first row it spans a wall, so heading straight
    // at the exact tapped point, into the wall, shows that no search ran.
    const std::vector<Row> rows = {
        {"shared free rectangle: straight arrival at the exact tap",
         {".....", "U#..T", "....."},
         {GeometryLib::Rect(5, 1, Point(0, 1))},
         {3.5f, -2.25f},
         false,
         HeadsFor({3.5f, -2.25f})},
        {"tap in the unit's cell, outside every rectangle: a path of the truncated tap",
         {"...", ".U.", "..."},
         {},
         {4.7f, 5.2f},
         false,
         HeadsFor({4.0f, 5.0f})},
        {"unit on the tap", {"...", ".U.", "..."}, {}, {0.0f, 0.0f}, false, kStands},
        {"closed room", {"#####", "#U#T.", "#####"}, {}, {0.0f, 0.0f}, false, kStands},
        {"tap far outside the map", {"...", ".U.", "..."}, {}, {-3000.0f, 0.0f}, false, kStands},
        // Cells round down: a tap 6 units left of the map is not in the map's first column.
        {"tap just off the map's edge",
         {"U..", "...", "..."},
         {GeometryLib::Rect(3, 3, Point(0, 0))},
         {-14.0f, 0.0f},
         false,
         kStands},
        {"dead unit", {".....", "U...T", "....."}, {}, {0.0f, 0.0f}, true, kUntouched},
        {"tap with a NaN coordinate, which would have become cell (0, 0)",
         {"U..", "...", "..."},
         {GeometryLib::Rect(3, 3, Point(0, 0))},
         {std::nanf(""), 0.0f},
         false,
         kUntouched},
        {"tap at infinity", {"U..", "...", "..."}, {}, {INFINITY, 0.0f}, false, kUntouched},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture fixture(row.rows, row.rectangles);
        const FPoint origin = fixture.hasTap ? fixture.tapCentre : fixture.unitCentre;
        const FPoint seekTarget = fixture.unitCentre - FPoint(100.0f, 0.0f);
        std::unique_ptr<Zaro::Steering> seek =
            std::make_unique<Zaro::Seek>(fixture.unit.steerable, seekTarget);
        fixture.unit.steerer.AppendSteering(seek);
        if (row.dead) {
            fixture.unit.steerable.GetStateManager().SetOvertakeState(
                Zaro::PlayerState::SpikeDeath);
        }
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

// Tap-to-move through mazes in the test world, with the unit's wall avoidance on: the unit
// ends within 2 units of the tapped point. The tiles are 32 units, as in the game's maps; the
// wall avoidance is not made for corridors as narrow as its probes are long.
TEST(PathFindingSteerer, TapToMoveThroughAMazeArrives) {
    constexpr uint32_t kMazeTile = 32;
    std::mt19937 random(7);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("maze " + std::to_string(round));
        const Zaro::GridMap maze = Zaro::Testing::Maze(6, kTile, 12, random);
        std::vector<std::string> rows;
        for (int cy = maze.GetGridHeight() - 1; cy >= 0; --cy) {
            std::string line;
            for (int cx = 0; cx < maze.GetGridWidth(); ++cx) {
                line += maze.IsUnoccupied(GeometryLib::FPointToPoint(CentreOf(cx, cy))) ? '.' : '#';
            }
            rows.push_back(line);
        }
        Zaro::Testing::TestWorld world(rows, kMazeTile);
        const FPoint target =
            world.CellCentre(maze.GetGridWidth() - 1, maze.GetGridHeight() - 1) +
            FPoint(static_cast<float>(round % 5) - 2.0f, 3.0f - static_cast<float>(round % 7));
        Zaro::SteerableUnit& unit = world.AddUnit(1, world.CellCentre(0, 0));
        Zaro::PathFindingSteerer steerer(unit, world.GetMap().gridMapComponents,
                                         world.GetBlockables());
        steerer.MoveTo(target);
        ASSERT_FALSE(unit.steerer.Empty());
        StepUntilSettled(world, unit);
        EXPECT_TRUE(unit.steerer.Empty());
        EXPECT_LT(Distance(unit.steerable.GetPosition(), target), 2.0f);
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
