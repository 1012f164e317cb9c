/*
 * Drives the modifiers of a unit in steps of 0.03 s and checks forces, speeds and states against
 * worked values. In a step Modify first edits the forces, then Update moves time on, and
 * ShouldClear tells when a modifier is done. The first tests make these calls themselves; the
 * later ones go through ModifierManager, which takes over what it accepts and drops what is done.
 */
#include "core/units/DragModifier.h"
#include "core/units/ModifierManager.h"
#include "core/units/SpeedUpModifier.h"
#include "core/units/Steerable.h"
#include "core/units/SteeringSpeedModifier.h"
#include "core/units/VectorMath.h"
#include "core/units/WaitThenResetModifier.h"

#include <gtest/gtest.h>

namespace Zaro {
namespace {

using GeometryLib::FPoint;

constexpr float kStep = 0.03f;

// Returns the base pointer type because the manager takes a variable of it by reference: it
// empties the variable when it keeps the modifier and leaves it filled when it refuses.
template <typename T, typename... Args>
std::unique_ptr<Modifier> Make(ModifierID id, Args&&... args) {
    std::unique_ptr<Modifier> modifier = std::make_unique<T>(std::forward<Args>(args)...);
    modifier->SetID(id);
    return modifier;
}

TEST(DragModifierTest, IceShrinksControlAndBraking) {
    struct Row {
        const char* name;
        FPoint force;
        FPoint expected;
    };
    // Forces longer than 1 come out with length 5 in their own direction, so 3 grows and 80
    // shrinks. (0.5, 0.5) has a length of about 0.71 and passes unchanged.
    const Row rows[] = {
        {"a small push grows to 5", {0.0f, 3.0f}, {0.0f, 5.0f}},
        {"a full push shrinks to 5", {80.0f, 0.0f}, {5.0f, 0.0f}},
        {"a push of length 1 or less stays", {0.5f, 0.5f}, {0.5f, 0.5f}},
        {"inside the band stays", {0.1f, 0.1f}, {0.1f, 0.1f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Steerable unit;
        DragModifier ice(unit);
        SteeringForces forces;
        forces.steering = row.force;
        forces.stopping = row.force;
        forces.external = row.force;
        ice.Modify(&forces);
        EXPECT_NEAR(forces.steering.x, row.expected.x, 1e-5f);
        EXPECT_NEAR(forces.steering.y, row.expected.y, 1e-5f);
        EXPECT_NEAR(forces.stopping.x, row.expected.x, 1e-5f);
        EXPECT_NEAR(forces.stopping.y, row.expected.y, 1e-5f);
        EXPECT_EQ(forces.external, row.force);
        EXPECT_TRUE(ice.ShouldClear());
    }
}

// At factor 0 Modify adds no stopping force; Update itself takes 100 off the speed, from 150 to
// 50.
TEST(SteeringSpeedModifierTest, FreezeBrakesByTheStoppingForceInUpdate) {
    Steerable unit;
    unit.SetSteering({150.0f, 0.0f});
    SteeringSpeedModifier freeze(unit, 0.0f);
    SteeringForces forces;
    freeze.Modify(&forces);
    EXPECT_EQ(forces.stopping, FPoint());
    freeze.Update(kStep);
    EXPECT_EQ(unit.GetSteering(), FPoint(50.0f, 0.0f));
    EXPECT_TRUE(freeze.ShouldClear());
}

// Here Modify already asks for a force of 100 against the motion, and Update brings 150 down to
// 100, half the default top speed of 200.
TEST(SteeringSpeedModifierTest, HalfSpeedBrakesByTheLimitInModify) {
    Steerable unit;
    unit.SetSteering({0.0f, 150.0f});
    SteeringSpeedModifier slow(unit, 0.5f);
    SteeringForces forces;
    slow.Modify(&forces);
    EXPECT_EQ(forces.stopping, FPoint(0.0f, -100.0f));
    slow.Update(kStep);
    EXPECT_EQ(unit.GetSteering(), FPoint(0.0f, 100.0f));
}

TEST(TimedSteeringSpeedModifierTest, CutsSteeringUntilTheDurationThenDropsItsState) {
    Steerable unit;
    unit.GetStateManager().Add(PlayerState::RatTrapped);
    TimedSteeringSpeedModifier slow(unit, 1.0f, 0.2f, PlayerState::RatTrapped);
    int steps = 0;
    while (true) {
        // Refilled on each pass so that the cut starts from 200 again: 200 * 0.2 = 40.
        unit.SetSteering({200.0f, 0.0f});
        slow.Update(kStep);
        ++steps;
        if (slow.ShouldClear()) {
            break;
        }
        EXPECT_EQ(unit.GetSteering(), FPoint(40.0f, 0.0f));
    }
    // 34 steps of 0.03 s pass 1 s; the last one no longer cuts.
    EXPECT_EQ(steps, 34);
    EXPECT_EQ(unit.GetSteering(), FPoint(200.0f, 0.0f));
    EXPECT_FALSE(unit.GetStateManager().Exists(PlayerState::RatTrapped));
}

TEST(WaitThenResetModifierTest, ResetsOnStep67AndIsDoneInThatStep) {
    Steerable unit;
    unit.GetStateManager().SetOvertakeState(PlayerState::SpikeDeath);
    unit.SetSteering({10.0f, 0.0f});
    WaitThenResetModifier wait(unit, 2.0f, {56.0f, 88.0f});
    SteeringForces forces;
    forces.steering = {5.0f, 5.0f};
    wait.Modify(&forces);
    EXPECT_EQ(forces.steering, FPoint());
    // 66 steps make 1.98 s, short of the 2 s; the 67th makes 2.01 s, and in that one update the
    // state, position and velocity are all reset.
    for (int step = 1; step <= 66; ++step) {
        wait.Update(kStep);
        ASSERT_FALSE(wait.ShouldClear()) << step;
        ASSERT_TRUE(unit.GetStateManager().IsInDeathState()) << step;
    }
    wait.Update(kStep);
    EXPECT_TRUE(wait.ShouldClear());
    EXPECT_FALSE(unit.GetStateManager().IsOvertakeState());
    EXPECT_EQ(unit.GetPosition(), FPoint(56.0f, 88.0f));
    EXPECT_EQ(unit.GetVelocity(), FPoint());
}

// The manager is bound to the unit when it is built, so unit must stay declared before modifiers.
class ModifierManagerTest : public ::testing::Test {
protected:
    void Step() {
        SteeringForces forces;
        modifiers.Modify(&forces);
        modifiers.Update(kStep);
    }

    Steerable unit;
    ModifierManager modifiers{unit};
};

TEST_F(ModifierManagerTest, SecondTimedSlowRestartsTheFirst) {
    auto first = Make<TimedSteeringSpeedModifier>(ModifierID::TimedSteeringSpeed, unit, 1.0f, 0.2f,
                                                  PlayerState::None);
    modifiers.Add(first);
    EXPECT_EQ(first, nullptr);
    for (int i = 0; i < 30; ++i) {
        Step();
    }
    auto second = Make<TimedSteeringSpeedModifier>(ModifierID::TimedSteeringSpeed, unit, 1.0f, 0.2f,
                                                   PlayerState::None);
    modifiers.Add(second);
    EXPECT_NE(second, nullptr);
    // 0.9 s of the first second are gone. Without a restart the slow would end after 4 more steps;
    // it lasts 33 and ends on the 34th, as a new one does, although the second object was not
    // taken.
    for (int i = 0; i < 33; ++i) {
        Step();
        ASSERT_TRUE(modifiers.Exists(ModifierID::TimedSteeringSpeed)) << i;
    }
    Step();
    EXPECT_TRUE(modifiers.Empty());
}

TEST_F(ModifierManagerTest, SpeedUpRaisesRestoresAndIgnoresASecondOne) {
    auto cake =
        Make<SpeedUpModifier>(ModifierID::SpeedUp, unit, 300.0f, 3.0f, PlayerState::SugarRush);
    unit.GetStateManager().Add(PlayerState::SugarRush);
    modifiers.Add(cake);
    EXPECT_EQ(unit.GetMaxSteeringSpeed(), 300.0f);
    for (int i = 0; i < 50; ++i) {
        Step();
    }
    auto second =
        Make<SpeedUpModifier>(ModifierID::SpeedUp, unit, 300.0f, 3.0f, PlayerState::SugarRush);
    modifiers.Add(second);
    // Destroying the second modifier must not put the speed back to 200 while the first still
    // runs.
    second.reset();
    EXPECT_EQ(unit.GetMaxSteeringSpeed(), 300.0f);
    // The first keeps its time: 3 s are passed on step 101 in all.
    for (int i = 0; i < 50; ++i) {
        Step();
        ASSERT_EQ(unit.GetMaxSteeringSpeed(), 300.0f) << i;
    }
    Step();
    EXPECT_TRUE(modifiers.Empty());
    EXPECT_EQ(unit.GetMaxSteeringSpeed(), 200.0f);
    EXPECT_FALSE(unit.GetStateManager().Exists(PlayerState::SugarRush));
}

// A top speed of 350 is still 350 when the time is up, rather than falling to 300 or to the
// default 200; the time runs all the same and the state goes with it.
TEST_F(ModifierManagerTest, SpeedUpOnAFastUnitChangesNothingButItsState) {
    unit.SetMaxSteeringSpeed(350.0f);
    unit.GetStateManager().Add(PlayerState::SugarRush);
    auto cake =
        Make<SpeedUpModifier>(ModifierID::SpeedUp, unit, 300.0f, 3.0f, PlayerState::SugarRush);
    modifiers.Add(cake);
    for (int i = 0; i < 101; ++i) {
        Step();
    }
    EXPECT_TRUE(modifiers.Empty());
    EXPECT_EQ(unit.GetMaxSteeringSpeed(), 350.0f);
    EXPECT_FALSE(unit.GetStateManager().Exists(PlayerState::SugarRush));
}

// Unlike running out, clearing leaves the state behind, so a caller who wants it gone has to
// remove it as well.
TEST_F(ModifierManagerTest, ClearingDuringASpeedUpRestoresAtOnceAndKeepsTheState) {
    unit.GetStateManager().Add(PlayerState::SugarRush);
    auto cake =
        Make<SpeedUpModifier>(ModifierID::SpeedUp, unit, 300.0f, 3.0f, PlayerState::SugarRush);
    modifiers.Add(cake);
    Step();
    modifiers.Clear();
    EXPECT_EQ(unit.GetMaxSteeringSpeed(), 200.0f);
    EXPECT_TRUE(unit.GetStateManager().Exists(PlayerState::SugarRush));
}

TEST_F(ModifierManagerTest, OneStepModifiersActOnceAndAnOvertakeModifierBlocksAdds) {
    auto ice = Make<DragModifier>(ModifierID::Drag, unit);
    modifiers.Add(ice);
    EXPECT_TRUE(modifiers.Exists(ModifierID::Drag));
    Step();
    EXPECT_TRUE(modifiers.Empty());

    auto overtake = Make<WaitThenResetModifier>(ModifierID::WaitThenReset, unit, 2.0f, FPoint());
    modifiers.AddOvertakeModifier(overtake);
    EXPECT_TRUE(modifiers.Exists(ModifierID::WaitThenReset));
    auto refused = Make<DragModifier>(ModifierID::Drag, unit);
    modifiers.Add(refused);
    EXPECT_NE(refused, nullptr);
    // Empty does not count the overtake modifier, though Exists finds it; it has its own call to
    // clear it.
    EXPECT_TRUE(modifiers.Empty());
    modifiers.ClearOvertakeModifier();
    EXPECT_FALSE(modifiers.Exists(ModifierID::WaitThenReset));
}

} // namespace
} // namespace Zaro
