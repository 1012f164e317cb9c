/*
 * Pins down the arithmetic by which a Steerable turns forces into velocity. Steering, external and
 * avoidance parts are stored separately, cut to their own limits as they come in, then summed into
 * a velocity that has a limit of its own. The limit function does the cutting, so it is tested
 * first with plain vectors. Many expected values are exact floats, so a change in the order of
 * limiting and adding can break them.
 */
#include "core/units/Steerable.h"

#include "core/units/VectorMath.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Zaro {
namespace {

using GeometryLib::FPoint;

void ExpectNear(const FPoint& actual, const FPoint& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(LimitTest, Table) {
    struct Row {
        const char* name;
        FPoint v;
        float length;
        FPoint expected;
    };
    // Scaling keeps the direction: {30, 40} has length 50, so a limit of 5 multiplies it by 0.1
    // and gives {3, 4}. The vector {0.1, 0.3} is about 0.316 long, so it is scaled to 0.1 and not
    // zeroed. Squaring 3e38 overflows a float, so a plain square root of the summed squares would
    // be infinite; the result must still be 40 long.
    const Row rows[] = {
        {"inside the band with limit 0 is zero", {0.1f, -0.1f}, 0.0f, {0.0f, 0.0f}},
        {"short enough stays", {3.0f, 4.0f}, 5.0f, {3.0f, 4.0f}},
        {"too long is scaled", {30.0f, 40.0f}, 5.0f, {3.0f, 4.0f}},
        {"one component outside the band is scaled, not zeroed",
         {0.1f, 0.3f},
         0.1f,
         {0.1f * 0.1f / std::sqrt(0.1f), 0.3f * 0.1f / std::sqrt(0.1f)}},
        {"zero vector with limit 0", {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
        {"negative components are scaled", {-30.0f, -40.0f}, 10.0f, {-6.0f, -8.0f}},
        {"a huge vector whose squares overflow is scaled, not made NaN",
         {3e38f, -3e38f},
         40.0f,
         {40.0f / std::sqrt(2.0f), -40.0f / std::sqrt(2.0f)}},
        {"one huge component", {-1e30f, 0.0f}, 80.0f, {-80.0f, 0.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectNear(limit(row.v, row.length), row.expected);
    }
}

TEST(SteerableTest, FreshUnitHasTheDefaultLimits) {
    const Steerable unit;
    EXPECT_EQ(unit.GetRotation(), 3.14159f);
    EXPECT_EQ(unit.GetVelocity(), FPoint());
    EXPECT_EQ(unit.GetPosition(), FPoint());
    EXPECT_EQ(unit.GetMaxSpeed(), 400.0f);
    EXPECT_EQ(unit.GetMaxForce(), 80.0f);
    EXPECT_EQ(unit.GetMaxExternalForce(), 40.0f);
    EXPECT_EQ(unit.GetMaxSteeringSpeed(), 200.0f);
    EXPECT_EQ(unit.GetMaxStoppingForce(), 100.0f);
    EXPECT_EQ(unit.GetMaxAvoidanceSpeed(), 400.0f);
    EXPECT_EQ(unit.GetMaxExternalSpeed(), 400.0f);
}

TEST(SteerableTest, SteeringForceAndSpeedAreLimited) {
    // The unit is const, yet its forces change: the kinematic setters can be called on a const
    // Steerable.
    const Steerable unit;
    unit.AddSteering({1000.0f, 0.0f});
    EXPECT_EQ(unit.GetSteering(), FPoint(80.0f, 0.0f));
    EXPECT_EQ(unit.GetVelocity(), FPoint(80.0f, 0.0f));
    // Four calls in total add 80 each: 80, 160, then 240 cut to 200, where the fourth call leaves
    // it.
    for (int i = 0; i < 3; ++i) {
        unit.AddSteering({1000.0f, 0.0f});
    }
    EXPECT_EQ(unit.GetSteering(), FPoint(200.0f, 0.0f));
    EXPECT_EQ(unit.GetVelocity(), FPoint(200.0f, 0.0f));
}

TEST(SteerableTest, ExternalForceIsLimitedPerCallAndTotalSpeedToo) {
    const Steerable unit;
    unit.AddSteering({0.0f, 1000.0f});
    unit.AddExternal({1000.0f, 0.0f});
    EXPECT_EQ(unit.GetExternal(), FPoint(40.0f, 0.0f));
    // Ten calls of at most 40 each reach exactly 400. With the steering of 80 at a right angle the
    // sum would be about 408 long, so the velocity is cut to 400 while the external part keeps its
    // full value.
    for (int i = 0; i < 9; ++i) {
        unit.AddExternal({1000.0f, 0.0f});
    }
    EXPECT_EQ(unit.GetExternal(), FPoint(400.0f, 0.0f));
    EXPECT_NEAR(Length(unit.GetVelocity()), 400.0f, 1e-3f);
}

TEST(SteerableTest, SetSteeringTurnsOnlyForSteeringLongerThanOne) {
    struct Row {
        const char* name;
        FPoint steering;
        float rotation;
    };
    // The heading is measured from straight up toward the right, so x is the first argument of
    // atan2. The vector {0.5, 0.5} is about 0.71 long, too short to turn the unit, but it still
    // becomes the velocity.
    const Row rows[] = {
        {"short steering keeps the heading", {0.5f, 0.5f}, 3.14159f},
        {"up is heading 0", {0.0f, 5.0f}, 0.0f},
        {"right is a quarter turn", {5.0f, 0.0f}, std::atan2(1.0f, 0.0f)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Steerable unit;
        unit.SetSteering(row.steering);
        EXPECT_EQ(unit.GetRotation(), row.rotation);
        EXPECT_EQ(unit.GetVelocity(), row.steering);
    }
}

TEST(SteerableTest, AvoidanceReplacesAndClearingKeepsIt) {
    const Steerable unit;
    unit.AddAvoidance({10.0f, 0.0f});
    // A second equal call leaves 10, not 20, because avoidance is overwritten and not summed.
    unit.AddAvoidance({10.0f, 0.0f});
    EXPECT_EQ(unit.GetAvoidance(), FPoint(10.0f, 0.0f));
    unit.SetSteering({0.0f, 50.0f});
    unit.ClearAllForces();
    EXPECT_EQ(unit.GetVelocity(), FPoint());
    EXPECT_EQ(unit.GetSteering(), FPoint());
    EXPECT_EQ(unit.GetAvoidance(), FPoint(10.0f, 0.0f));
    // The heading 0 comes from the upward steering set before the clear, so clearing forces does
    // not bring back the starting rotation.
    EXPECT_EQ(unit.GetRotation(), 0.0f);
}

TEST(SteerableTest, AddSteeringForcesUsesEachPartsLimit) {
    const Steerable unit;
    unit.SetSteering({150.0f, 0.0f});
    SteeringForces forces;
    forces.stopping = {-1000.0f, 0.0f};
    forces.externalStopping = {0.0f, 0.0f};
    forces.external = {0.0f, 1000.0f};
    forces.avoidance = {0.0f, -5.0f};
    // The stopping force is cut from 1000 to 100, so steering falls from 150 to 50. The external
    // force is cut from 1000 to 40, and with the avoidance of -5 the velocity's y becomes 35.
    unit.AddSteeringForces(forces);
    EXPECT_EQ(unit.GetSteering(), FPoint(50.0f, 0.0f));
    EXPECT_EQ(unit.GetExternal(), FPoint(0.0f, 40.0f));
    EXPECT_EQ(unit.GetAvoidance(), FPoint(0.0f, -5.0f));
    EXPECT_EQ(unit.GetVelocity(), FPoint(50.0f, 35.0f));
}

TEST(SteerableTest, DirectVelocityIsLimitedAndPartsWinOnTheNextChange) {
    const Steerable unit;
    unit.SetVelocity({1000.0f, 0.0f});
    EXPECT_EQ(unit.GetVelocity(), FPoint(400.0f, 0.0f));
    // Lowering the maximum cuts the current velocity at once, without waiting for the next force.
    unit.SetMaxSpeed(100.0f);
    EXPECT_EQ(unit.GetVelocity(), FPoint(100.0f, 0.0f));
    // Even a zero avoidance makes the velocity be summed again from its parts. They are all zero
    // here, so the velocity set directly is lost.
    unit.AddAvoidance({0.0f, 0.0f});
    EXPECT_EQ(unit.GetVelocity(), FPoint());
}

TEST(SteerableTest, CopyHasOwnKinematicsAndNoStates) {
    Steerable unit;
    unit.SetPosition({5.0f, 6.0f});
    unit.GetStateManager().Add(PlayerState::SugarRush);
    const Steerable copy(unit);
    copy.SetPosition({1.0f, 1.0f});
    EXPECT_EQ(unit.GetPosition(), FPoint(5.0f, 6.0f));
    EXPECT_TRUE(copy.GetStateManager().GetStates().empty());
}

} // namespace
} // namespace Zaro
