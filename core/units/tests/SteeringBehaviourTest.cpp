/*
 * Checks the forces that the steering behaviours return for given positions and velocities, then
 * lets units move under them. Seek, Arrival and PathedSteering return the change needed to reach a
 * wanted velocity, not that velocity itself. Steer is mostly called alone, which leaves the unit
 * where it is and makes the numbers easy to follow. Longer runs use the steerer or a TestWorld to
 * show that behaviours finish, give way or keep units out of walls.
 */
#include "core/units/Arrival.h"
#include "core/units/BlockableAvoid.h"
#include "core/units/ConveyerEffect.h"
#include "core/units/ExternalSteering.h"
#include "core/units/PathedSteering.h"
#include "core/units/Seek.h"
#include "core/units/SteerableUnit.h"
#include "core/units/VectorMath.h"
#include "core/units/Wander.h"
#include "foundation/utilities/EasyRandom.h"
#include "testsupport/units/TestWorld.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using Testing::TestWorld;

constexpr float kStep = TestWorld::kStep;

void ExpectNear(const FPoint& actual, const FPoint& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(SeekTest, DrivesAtFullSpeedAndBrakesOnTheTarget) {
    Steerable unit;
    unit.SetSteering({30.0f, 40.0f});
    // The wanted velocity is full speed at the target, {0, 200}, so the change from {30, 40} is
    // {-30, 160}.
    Seek seek(unit, {0.0f, 100.0f});
    ExpectNear(seek.Steer(kStep).steering, {-30.0f, 160.0f});
    // On the target the wanted velocity is zero, so Seek returns the exact opposite of the current
    // steering. It does not finish there and stays active.
    Seek onTarget(unit, {0.0f, 0.0f});
    ExpectNear(onTarget.Steer(kStep).steering, {-30.0f, -40.0f});
    EXPECT_FALSE(onTarget.ShouldRemove());
}

TEST(ArrivalTest, Table) {
    struct Row {
        const char* name;
        FPoint target;
        FPoint steering;
        FPoint wantSteering;
        FPoint wantStopping;
        bool finished;
    };
    // Far away the result is 200 - 50 = 150. At distance 8 with radius 16 the wanted speed is
    // halved to 100, and the difference of -100 from the current 200 is returned as stopping,
    // which has its own limit in the unit.
    const Row rows[] = {
        {"far away drives toward full speed",
         {100.0f, 0.0f},
         {50.0f, 0.0f},
         {150.0f, 0.0f},
         {0.0f, 0.0f},
         false},
        {"inside the radius the wanted speed falls and goes into stopping",
         {8.0f, 0.0f},
         {200.0f, 0.0f},
         {0.0f, 0.0f},
         {-100.0f, 0.0f},
         false},
        {"within 2 units it stops and finishes",
         {1.9f, 0.0f},
         {20.0f, 0.0f},
         {0.0f, 0.0f},
         {0.0f, 0.0f},
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Steerable unit;
        unit.SetSteering(row.steering);
        Arrival arrival(unit, row.target, 16.0f);
        const SteeringForces forces = arrival.Steer(kStep);
        ExpectNear(forces.steering, row.wantSteering);
        ExpectNear(forces.stopping, row.wantStopping);
        EXPECT_EQ(arrival.ShouldRemove(), row.finished);
        if (row.finished) {
            // On arrival the unit's steering is cleared directly and not through the returned
            // forces, which are zero.
            EXPECT_EQ(unit.GetSteering(), FPoint());
        }
    }
}

TEST(ArrivalTest, InsideTheRadiusItAlsoCancelsExternalMotion) {
    Steerable unit;
    // A value of 0.5 is below the threshold of 1 at which an arrival starts counting toward giving
    // up, so this tests braking alone.
    unit.SetExternal({0.5f, 0.0f});
    Arrival arrival(unit, {8.0f, 0.0f}, 16.0f);
    ExpectNear(arrival.Steer(kStep).externalStopping, {-0.5f, 0.0f});
}

TEST(ArrivalTest, GivesUpAfterHalfASecondOnAConveyor) {
    SteerableUnit unit;
    std::unique_ptr<Steering> arrival =
        std::make_unique<Arrival>(unit.steerable, FPoint(0.0f, 1000.0f), 16.0f);
    unit.steerer.AppendSteering(arrival);
    ConveyerEffect conveyor({150.0f, 0.0f});
    int steps = 0;
    // The second condition makes sure that the body runs at least once.
    while (!unit.steerer.Empty() || steps == 0) {
        // The push is queued before the update, so the update sees both it and the arrival. On the
        // first step the arrival does not yet find an external part, which explains the one step
        // beyond the 17 it counts.
        conveyor.Apply(&unit);
        unit.steerer.Update(kStep);
        ++steps;
        ASSERT_LT(steps, 100);
        // The conveyor's external behaviour is gone after each step; what remains is the
        // arrival until it gives up.
    }
    // The push is renewed each step; the arrival counts 17 pushed steps from the first one
    // that found an external part above 1.
    EXPECT_EQ(steps, 18);
    EXPECT_EQ(unit.steerable.GetSteering(), FPoint());
}

TEST(ArrivalTest, ExternalTimeoutCanBeChanged) {
    Steerable unit;
    unit.SetExternal({10.0f, 0.0f});
    Arrival arrival(unit, {0.0f, 1000.0f}, 16.0f);
    // The time is added up inside Steer from the step it is given. The first call stays below 0.06
    // and the second reaches it, though the unit itself does not change.
    arrival.SetExternalTimeout(0.06f);
    arrival.Steer(kStep);
    EXPECT_FALSE(arrival.ShouldRemove());
    arrival.Steer(kStep);
    EXPECT_TRUE(arrival.ShouldRemove());
}

TEST(PathedSteeringTest, FollowsWaypointsAndCallsBackOnArrival) {
    SteerableUnit unit;
    const std::vector<FPoint> waypoints = {{0.0f, 40.0f}, {40.0f, 40.0f}, {40.0f, 0.0f}};
    auto path = std::make_unique<PathedSteering>(unit.steerable, waypoints, 8.0f);
    int arrivals = 0;
    // The callback is set while the concrete type is at hand, because the pointer is then moved
    // into a base-class one for AppendSteering.
    path->SetArrivedCallback([&arrivals] { ++arrivals; });
    std::unique_ptr<Steering> owned = std::move(path);
    unit.steerer.AppendSteering(owned);

    float closestToFirst = 1e9f;
    float closestToSecond = 1e9f;
    int steps = 0;
    while (!unit.steerer.Empty() && steps < 1000) {
        unit.steerer.Update(kStep);
        unit.steerable.MovePositionBy(unit.steerable.GetVelocity() * kStep);
        closestToFirst =
            std::min(closestToFirst, Length(unit.steerable.GetPosition() - waypoints[0]));
        closestToSecond =
            std::min(closestToSecond, Length(unit.steerable.GetPosition() - waypoints[1]));
        ++steps;
    }
    EXPECT_TRUE(unit.steerer.Empty());
    // Exactly one call: passing the first two waypoints must not trigger it.
    EXPECT_EQ(arrivals, 1);
    // The path moves on to the next waypoint within 8 units of the current one. The allowance of
    // one step at full speed 200 covers the distance travelled between two checks.
    EXPECT_LT(closestToFirst, 8.0f + 200.0f * kStep);
    EXPECT_LT(closestToSecond, 8.0f + 200.0f * kStep);
    // The last waypoint is handled as an arrival, so the unit must stop within 2 units of it and
    // not merely pass by.
    EXPECT_LT(Length(unit.steerable.GetPosition() - waypoints[2]), 2.0f);
    EXPECT_EQ(unit.steerable.GetSteering(), FPoint());
}

TEST(PathedSteeringTest, IndexAdvancesWithinTheWaypointRadius) {
    Steerable unit;
    // This is 5 units from the first waypoint. The unit is not moved between the two calls, so the
    // second result differs only because the index has advanced.
    unit.SetPosition({0.0f, 35.0f});
    PathedSteering path(unit, {{0.0f, 40.0f}, {100.0f, 40.0f}}, 8.0f);
    // Within 8 of the first waypoint: this step still seeks it, the next one the second.
    ExpectNear(path.Steer(kStep).steering, {0.0f, 200.0f});
    ExpectNear(path.Steer(kStep).steering,
               {200.0f * 100.0f / Length({100.0f, 5.0f}), 200.0f * 5.0f / Length({100.0f, 5.0f})});
}

TEST(PathedSteeringTest, EmptyPathYieldsNothing) {
    Steerable unit;
    unit.SetSteering({10.0f, 0.0f});
    PathedSteering path(unit, {}, 8.0f);
    // The unit's steering of 10 is not braked, and the empty path does not report itself as
    // finished, so it would stay queued.
    const SteeringForces forces = path.Steer(kStep);
    EXPECT_EQ(forces.steering, FPoint());
    EXPECT_EQ(forces.stopping, FPoint());
    EXPECT_FALSE(path.ShouldRemove());
}

TEST(CloneTest, CopiesSteerTheNewUnit) {
    Steerable first;
    Steerable second;
    second.SetPosition({0.0f, 200.0f});
    const Seek seek(first, {0.0f, 100.0f});
    // The clone keeps the target but reads the position of the new unit. That one stands above the
    // target at y = 200 and must go down, while the original unit would go up.
    const auto copy = seek.CloneTo(second);
    ExpectNear(copy->Steer(kStep).steering, {0.0f, -200.0f});
    const Arrival arrival(first, {0.0f, 100.0f}, 16.0f);
    ExpectNear(arrival.CloneTo(second)->Steer(kStep).steering, {0.0f, -200.0f});
    const ExternalSteering push(first, {5.0f, 0.0f});
    const auto pushCopy = push.CloneTo(second);
    ExpectNear(pushCopy->Steer(kStep).external, {5.0f, 0.0f});
    EXPECT_TRUE(pushCopy->ShouldRemove());
}

TEST(WanderTest, PushesAlongVelocityAndTheWanderHeading) {
    // The wander angle is random, so a fixed seed makes the run repeatable.
    Zavediduver::EasyRandom::Seed(7);
    Steerable unit;
    unit.SetSteering({10.0f, 0.0f});
    Wander wander(unit, 30.0f, 90.0f);
    // Angle 0 at the start: along the velocity plus straight up.
    ExpectNear(wander.Steer(kStep).steering, {30.0f, 30.0f});
    for (int i = 0; i < 50; ++i) {
        // The velocity never changes here, so its share is always {30, 0}. What remains is the
        // wander part, whose direction varies but whose length must stay 30.
        const FPoint push = wander.Steer(kStep).steering - FPoint(30.0f, 0.0f);
        ASSERT_NEAR(Length(push), 30.0f, 1e-3f);
    }
    EXPECT_FALSE(wander.ShouldRemove());
}

// A wall of tiles at column 5 of a 16-pixel grid: its low-x face is at x = 80.
class BlockableAvoidTest : public ::testing::Test {
protected:
    // The wall runs through all six rows, so a unit at y = 48 meets it halfway up, away from its
    // ends.
    BlockableAvoidTest()
        : world({
              ".....#....",
              ".....#....",
              ".....#....",
              ".....#....",
              ".....#....",
              ".....#....",
          }) {}

    // Asks for the avoidance of a lone unit without applying it. The velocity is set as steering,
    // so it is subject to the steering limit of 200.
    SteeringForces AvoidAt(const FPoint& position, const FPoint& velocity) {
        Steerable unit;
        unit.SetPosition(position);
        unit.SetSteering(velocity);
        BlockableAvoid avoid(unit, world.GetBlockables());
        return avoid.Steer(kStep);
    }

    TestWorld world;
};

TEST_F(BlockableAvoidTest, Table) {
    struct Row {
        const char* name;
        FPoint position;
        FPoint velocity;
        FPoint avoidance;
    };
    // At x = 77 the wall face is 3 units away, and only the velocity's part into the wall is
    // cancelled: {100, 50} keeps its 50. A resting unit at 79 probes to 79.4, still short of 80.
    const Row rows[] = {
        {"moving into the wall is cancelled", {77.0f, 48.0f}, {100.0f, 0.0f}, {-100.0f, 0.0f}},
        {"sliding along it keeps the other axis", {77.0f, 48.0f}, {100.0f, 50.0f}, {-100.0f, 0.0f}},
        {"moving away is left alone", {77.0f, 48.0f}, {-100.0f, 0.0f}, {0.0f, 0.0f}},
        {"far from the wall nothing happens", {20.0f, 48.0f}, {100.0f, 0.0f}, {0.0f, 0.0f}},
        {"standing away from a wall probes only 0.4", {79.0f, 48.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SteeringForces forces = AvoidAt(row.position, row.velocity);
        ExpectNear(forces.avoidance, row.avoidance);
        EXPECT_EQ(forces.steering, FPoint());
        EXPECT_EQ(forces.stopping, FPoint());
    }
}

TEST_F(BlockableAvoidTest, AUnitDrivenIntoTheWallSlidesAlongIt) {
    // The unit starts at (56, 24), two columns before the wall, with a stick that points mostly
    // into it and slightly upward.
    SteerableUnit& unit = world.AddUnit(1, world.CellCentre(3, 1));
    unit.steerer.GetJoystick().Move({1.0f, 0.3f});
    for (int step = 0; step < 25; ++step) {
        world.Step();
        // Checked after every step, since a unit that dips into the wall and comes out again would
        // pass a check at the end.
        ASSERT_LT(unit.steerable.GetPosition().x, 80.0f) << step;
    }
    // These lower bounds show that the unit did reach the wall and went on moving along it; one
    // that stopped early would also stay below 80.
    EXPECT_GT(unit.steerable.GetPosition().x, 75.0f);
    EXPECT_GT(unit.steerable.GetPosition().y, 50.0f);
}

// Random pushes never put a unit's centre inside a wall tile: a plain room, and rooms with
// pillars, corners and a corridor where walls meet at every angle. The unit is steered by its
// stick and, half of the time, carried by a conveyor-strength push of its own direction too.
TEST(BlockableAvoidPropertyTest, RandomPushesNeverEnterAWall) {
    struct Row {
        const char* name;
        std::vector<std::string> rows;
        GeometryLib::Point start;
    };
    const Row rows[] = {
        {"walled room",
         {"############", "#..........#", "#..........#", "#..........#", "#..........#",
          "#..........#", "#..........#", "#..........#", "#..........#", "############"},
         {5, 5}},
        {"pillars and corners",
         {"############", "#....#.....#", "#....#..#..#", "#.##.....#.#", "#.#...##...#",
          "#...#......#", "#.....#.##.#", "#.##.......#", "#....#..#..#", "############"},
         {1, 1}},
        {"narrow corridor",
         {"##########", "#........#", "########.#", "#........#", "#.########", "#........#",
          "##########"},
         {1, 1}},
    };
    for (const Row& row : rows) {
        for (const unsigned seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(row.name) + " seed " + std::to_string(seed));
            TestWorld world(row.rows);
            SteerableUnit& unit = world.AddUnit(1, world.CellCentre(row.start.x, row.start.y));
            // Every seed restarts the walk with its own generator, so a failing seed can be run
            // again by itself.
            std::mt19937 random(seed);
            std::uniform_real_distribution<float> stick(-1.0f, 1.0f);
            std::uniform_int_distribution<int> hold(1, 40);
            std::bernoulli_distribution pushed(0.5);
            int left = 0;
            FPoint push;
            std::set<GeometryLib::Point> visited;
            for (int step = 0; step < 2000; ++step) {
                // The counter is tested before it is decremented, so starting at 0 picks an input
                // on the first step. A drawn hold of 1 keeps that input for two steps: the current
                // one and one more.
                if (left-- == 0) {
                    unit.steerer.GetJoystick().Move({stick(random), stick(random)});
                    // The draws are separate statements because arguments in parentheses are
                    // evaluated in no fixed order, which would let compilers swap x and y. The
                    // braces in the stick's Move call do guarantee left to right.
                    const float headingY = stick(random);
                    const float headingX = stick(random);
                    const FPoint heading(headingX, headingY);
                    // The push is either zero or exactly 150 long, whatever the length of the
                    // drawn heading.
                    push = pushed(random) ? Direction(heading) * 150.0f : FPoint();
                    left = hold(random);
                }
                if (push != FPoint()) {
                    // A push lasts for one step only, so it is applied again for as long as the
                    // input is held.
                    ConveyerEffect(push).Apply(&unit);
                }
                world.Step();
                ASSERT_FALSE(world.IsWallAt(unit.steerable.GetPosition()))
                    << "step " << step << " at " << unit.steerable.GetPosition().x << ", "
                    << unit.steerable.GetPosition().y;
                // Multiplying by 0.0625 divides by the tile size of 16, so the set counts distinct
                // grid cells and not positions.
                visited.insert(GeometryLib::FPointToPoint(unit.steerable.GetPosition() * 0.0625f));
            }
            // The walk gets around; a unit stuck in place would prove nothing.
            EXPECT_GT(visited.size(), 12u);
        }
    }
}

} // namespace
} // namespace Zaro
