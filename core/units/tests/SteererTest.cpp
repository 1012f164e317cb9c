/*
 * Follows player input and queued behaviours through the steerer into a unit's forces, and from
 * there through the simulator into its position. Held keys and the stick yield a steering vector,
 * which is applied while no steering behaviour is queued. Behaviours are handed over as
 * unique_ptr, run on each update and dropped when they finish. A steerer update changes only
 * forces, so tests that need motion either move the unit themselves or use the simulator, which
 * does both and counts ticks.
 */
#include "core/units/Arrival.h"
#include "core/units/ExternalSteering.h"
#include "core/units/SteerableSimulator.h"
#include "core/units/SteerableUnit.h"
#include "core/units/VectorMath.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace Zaro {
namespace {

using GeometryLib::FPoint;

constexpr float kStep = 0.03f;

TEST(StepSteererTest, Table) {
    struct Row {
        const char* name;
        // Presses and releases keys on a fresh stepper, so a row describes a whole key history.
        std::function<void(StepSteerer&)> keys;
        FPoint expected;
        bool stepping;
    };
    // A held key adds the step size, 50 by default, once. Up and down together sum to zero but
    // still count as stepping, since that flag follows the held keys and not the sum. In the last
    // row, left was pressed at 50 and keeps it, while up is pressed after the change and adds 10.
    const Row rows[] = {
        {"up adds one step", [](StepSteerer& s) { s.StepUp(); }, {0.0f, 50.0f}, true},
        {"a second up changes nothing",
         [](StepSteerer& s) {
             s.StepUp();
             s.StepUp();
         },
         {0.0f, 50.0f},
         true},
        {"cancel without a held key changes nothing",
         [](StepSteerer& s) { s.CancelStepUp(); },
         {0.0f, 0.0f},
         false},
        {"up and right",
         [](StepSteerer& s) {
             s.StepUp();
             s.StepRight();
         },
         {50.0f, 50.0f},
         true},
        {"down and left",
         [](StepSteerer& s) {
             s.StepDown();
             s.StepLeft();
         },
         {-50.0f, -50.0f},
         true},
        {"up then down cancel out but both are held",
         [](StepSteerer& s) {
             s.StepUp();
             s.StepDown();
         },
         {0.0f, 0.0f},
         true},
        {"held then released",
         [](StepSteerer& s) {
             s.StepRight();
             s.CancelStepRight();
         },
         {0.0f, 0.0f},
         false},
        {"a new step size keeps what held keys added",
         [](StepSteerer& s) {
             s.StepLeft();
             s.SetStep(10.0f);
             s.StepUp();
         },
         {-50.0f, 10.0f},
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Steerable unit;
        StepSteerer stepper(unit);
        row.keys(stepper);
        EXPECT_EQ(stepper.GetCurSteering(), row.expected);
        EXPECT_EQ(stepper.IsStepping(), row.stepping);
    }
}

TEST(JoystickSteererTest, Table) {
    struct Row {
        const char* name;
        FPoint stick;
        FPoint expected;
        bool moving;
    };
    const float nan = std::nanf("");
    const float inf = INFINITY;
    // The stick is cut to length 1 and then multiplied by 50: {3, 4} becomes {0.6, 0.8} and then
    // {30, 40}. A stick at 0.09 still reports its 4.5 but does not count as moving. Input that is
    // not finite is refused, as one NaN would spread through every later sum.
    const Row rows[] = {
        {"a long stick is cut to unit length", {3.0f, 4.0f}, {30.0f, 40.0f}, true},
        {"a tenth is 5 and moves", {0.1f, 0.0f}, {5.0f, 0.0f}, true},
        {"below a tenth is resting", {0.09f, 0.0f}, {4.5f, 0.0f}, false},
        {"not a number is refused", {nan, 0.0f}, {0.0f, 0.0f}, false},
        {"infinity is refused", {0.0f, -inf}, {0.0f, 0.0f}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        JoystickSteerer joystick;
        joystick.Move(row.stick);
        EXPECT_NEAR(joystick.GetCurSteering().x, row.expected.x, 1e-5f);
        EXPECT_NEAR(joystick.GetCurSteering().y, row.expected.y, 1e-5f);
        EXPECT_EQ(joystick.IsMoving(), row.moving);
    }
}

TEST(JoystickSteererTest, RefusedStickLeavesTheLastInput) {
    JoystickSteerer joystick;
    joystick.Move({1.0f, 0.0f});
    // Refused input is not treated as a released stick: the earlier push to the right stays in
    // force.
    joystick.Move({std::nanf(""), std::nanf("")});
    EXPECT_EQ(joystick.GetCurSteering(), FPoint(50.0f, 0.0f));
}

TEST(SteererTest, UndrivenSteeringIsDamped) {
    SteerableUnit unit;
    unit.steerable.SetSteering({100.0f, 0.0f});
    // With no input and no behaviour, an update keeps 0.7 of the steering: 100, 70, 49, 34.3.
    const float expected[] = {70.0f, 49.0f, 34.3f};
    for (const float speed : expected) {
        unit.steerer.Update(kStep);
        EXPECT_NEAR(unit.steerable.GetSteering().x, speed, 1e-4f);
    }
}

TEST(SteererTest, ExternalPushRisesToTheTargetAndDecaysWhenItStops) {
    SteerableUnit unit;
    // The external part grows by at most 40 per update toward the target of 150, so the fourth
    // step adds just 30.
    const float pushed[] = {40.0f, 80.0f, 120.0f, 150.0f, 150.0f};
    for (const float external : pushed) {
        // An external behaviour lasts for one update, so a lasting push has to be appended anew
        // each time. The variable has the base type because AppendExternal takes the pointer by
        // reference and empties it.
        std::unique_ptr<Steering> push =
            std::make_unique<ExternalSteering>(unit.steerable, FPoint(150.0f, 0.0f));
        unit.steerer.AppendExternal(push);
        unit.steerer.Update(kStep);
        EXPECT_EQ(unit.steerable.GetExternal(), FPoint(external, 0.0f));
        EXPECT_TRUE(unit.steerer.Empty());
    }
    // With no new push the external part is damped by the same factor as steering: 150 times 0.7
    // is 105.
    unit.steerer.Update(kStep);
    EXPECT_NEAR(unit.steerable.GetExternal().x, 105.0f, 1e-4f);
}

TEST(SteererTest, HeldKeysAccelerateUpToTheSteeringLimit) {
    SteerableUnit unit;
    unit.steerer.GetStepper().StepUp();
    unit.steerer.GetStepper().StepRight();
    unit.steerer.Update(kStep);
    EXPECT_EQ(unit.steerable.GetSteering(), FPoint(50.0f, 50.0f));
    // The keys keep adding {50, 50} per update, but the steering is cut to length 200 along the
    // diagonal.
    for (int i = 0; i < 10; ++i) {
        unit.steerer.Update(kStep);
    }
    EXPECT_NEAR(Length(unit.steerable.GetSteering()), 200.0f, 1e-3f);
}

TEST(SteererTest, ABehaviourTakesOverTheInputUntilItFinishes) {
    SteerableUnit unit;
    std::unique_ptr<Steering> arrival =
        std::make_unique<Arrival>(unit.steerable, FPoint(0.0f, 100.0f), 16.0f);
    unit.steerer.AppendSteering(arrival);
    unit.steerer.GetJoystick().Move({1.0f, 0.0f});
    int steps = 0;
    // The step bound keeps a behaviour that never finishes from hanging the test.
    while (!unit.steerer.Empty() && steps < 200) {
        unit.steerer.Update(kStep);
        unit.steerable.MovePositionBy(unit.steerable.GetVelocity() * kStep);
        // The stick points right the whole time, so any sideways drift would mean that input
        // leaked in beside the behaviour.
        ASSERT_NEAR(unit.steerable.GetPosition().x, 0.0f, 1e-4f) << steps;
        ++steps;
    }
    ASSERT_TRUE(unit.steerer.Empty());
    // The stick was remembered while the arrival ran. The arrival left the steering at zero, so
    // one update gives exactly 50.
    unit.steerer.Update(kStep);
    EXPECT_EQ(unit.steerable.GetSteering(), FPoint(50.0f, 0.0f));
}

TEST(SteererTest, ExitingUnitDropsHeldKeysButKeepsTheStick) {
    SteerableUnit unit;
    unit.steerer.GetStepper().StepUp();
    unit.steerer.GetJoystick().Move({1.0f, 0.0f});
    unit.steerable.GetStateManager().SetOvertakeState(PlayerState::Exit);
    unit.steerer.Update(kStep);
    EXPECT_FALSE(unit.steerer.GetStepper().IsStepping());
    // The stick's value is kept but not applied: the steering of the exiting unit stays zero.
    EXPECT_EQ(unit.steerer.GetJoystick().GetCurSteering(), FPoint(50.0f, 0.0f));
    EXPECT_EQ(unit.steerable.GetSteering(), FPoint());
}

TEST(SteererTest, RefusedBehavioursStayWithTheCaller) {
    SteerableUnit unit;
    unit.steerer.DisableSteering();
    std::unique_ptr<Steering> arrival =
        std::make_unique<Arrival>(unit.steerable, FPoint(0.0f, 100.0f), 16.0f);
    unit.steerer.AppendSteering(arrival);
    // A refused behaviour is not moved from, so the caller still owns it. A null pointer is
    // therefore the sign that it was accepted, as with the external push below, which disabled
    // steering does not block.
    EXPECT_NE(arrival, nullptr);
    EXPECT_TRUE(unit.steerer.Empty());
    std::unique_ptr<Steering> push =
        std::make_unique<ExternalSteering>(unit.steerable, FPoint(10.0f, 0.0f));
    unit.steerer.AppendExternal(push);
    EXPECT_EQ(push, nullptr);
    unit.steerer.Pause();
    // A paused steerer keeps the queued push without running it, so it takes effect on the first
    // update after Resume.
    unit.steerer.Update(kStep);
    EXPECT_EQ(unit.steerable.GetExternal(), FPoint());
    unit.steerer.Resume();
    unit.steerer.Update(kStep);
    EXPECT_EQ(unit.steerable.GetExternal(), FPoint(10.0f, 0.0f));
}

TEST(SteererTest, ClearSteeringsDropsBehavioursAndInput) {
    SteerableUnit unit;
    std::unique_ptr<Steering> arrival =
        std::make_unique<Arrival>(unit.steerable, FPoint(0.0f, 100.0f), 16.0f);
    unit.steerer.AppendSteering(arrival);
    unit.steerer.GetStepper().StepDown();
    unit.steerer.GetJoystick().Move({0.0f, 1.0f});
    // Unlike an exiting unit, which keeps its stick, this resets keys and stick alike.
    unit.steerer.ClearSteerings();
    EXPECT_TRUE(unit.steerer.Empty());
    EXPECT_FALSE(unit.steerer.GetStepper().IsStepping());
    EXPECT_FALSE(unit.steerer.GetJoystick().IsMoving());
}

TEST(SteerableSimulatorTest, HeadlessWalkUpAndRightFor100Steps) {
    SteerableUnit unit;
    SteerableSimulator simulator;
    simulator.SetTimeStep(kStep);
    simulator.AddSteerableUnit(1, &unit);
    // Adding the same client again must not make the unit move twice per tick, and the null unit
    // must be ignored. The distance checked at the end would show a double update.
    simulator.AddSteerableUnit(1, &unit);
    simulator.AddSteerableUnit(2, nullptr);
    unit.steerer.GetStepper().StepUp();
    unit.steerer.GetStepper().StepRight();
    for (int i = 0; i < 100; ++i) {
        simulator.Update();
    }
    EXPECT_EQ(simulator.GetTick(), 100u);
    // Steering per step: 50, 100, then limited to 200 along the diagonal for 98 steps.
    const float cruise = 150.0f * 200.0f / std::sqrt(150.0f * 150.0f * 2.0f);
    // The third step grows the steering to {150, 150}, about 212 long, and the cut to 200 leaves
    // about 141.42 per axis. The total is 1.5 + 3 + 98 * 4.243, about 420.28.
    const float expected = 50.0f * kStep + 100.0f * kStep + 98.0f * (cruise * kStep);
    EXPECT_NEAR(unit.steerable.GetPosition().x, expected, 1e-2f);
    EXPECT_NEAR(unit.steerable.GetPosition().y, expected, 1e-2f);
    EXPECT_EQ(unit.steerable.GetPosition().x, unit.steerable.GetPosition().y);

    // The same walk in f32, one axis of the diagonal at a time: the steering grows by 50 and
    // is cut back to length 200 as limit() cuts it; the position adds velocity times the step.
    // The unit must end on exactly this float, not merely near it.
    float steering = 0.0f;
    float position = 0.0f;
    for (int i = 0; i < 100; ++i) {
        const float grown = steering + 50.0f;
        const float length = std::sqrt(grown * grown + grown * grown);
        // The multiplication comes before the division on purpose: another order can round
        // differently in the last bit, and the exact comparison below would fail.
        steering = 200.0f >= length ? grown : grown * 200.0f / length;
        position += steering * kStep;
    }
    EXPECT_EQ(unit.steerable.GetPosition().x, position);
}

TEST(SteerableSimulatorTest, TicksWithoutUnitsAndSkipsRemovedOnes) {
    SteerableUnit player;
    SteerableUnit secondary;
    SteerableSimulator simulator;
    // The tick counts updates and not moved units, so it advances in an empty simulator too.
    simulator.Update();
    EXPECT_EQ(simulator.GetTick(), 1u);
    simulator.AddSteerableUnit(3, &player);
    simulator.AddSecondarySteerableUnit(&secondary);
    // The duplicate is ignored; if it were stored, the secondary unit would be damped and moved
    // twice in one tick.
    simulator.AddSecondarySteerableUnit(&secondary);
    secondary.steerable.SetSteering({1.0f, 0.0f});
    // The player gets steering so that it would visibly move if the removed unit were still
    // updated.
    player.steerable.SetSteering({0.0f, 1.0f});
    EXPECT_TRUE(simulator.HasSteerableUnit(3));
    simulator.RemoveSteerableUnit(3);
    EXPECT_FALSE(simulator.HasSteerableUnit(3));
    simulator.Update();
    EXPECT_EQ(player.steerable.GetPosition(), FPoint());
    // The secondary unit moved once (time step 1 s) with its damped steering.
    EXPECT_NEAR(secondary.steerable.GetPosition().x, 0.7f, 1e-6f);
    simulator.RemoveSecondarySteerableUnit(&secondary);
    simulator.Update();
    EXPECT_NEAR(secondary.steerable.GetPosition().x, 0.7f, 1e-6f);
}

} // namespace
} // namespace Zaro
