/*
 * Drives the trap clocks in steps and checks the state, the hits and the stored times after them.
 * A cycle is written as offset, active time and transition time; the interval trap puts half the
 * transition on each side of the active phase and repeats, whereas the delayed trap waits for a
 * contact to arm it and then fires once. Update moves the clock, while ShouldInteract asks about a
 * cell and can also arm a delayed trap, so the order of the two matters. SetState puts a trap in a
 * state without waiting for it.
 */
#include "core/elements/traps/IntervalTrap.h"

#include "core/elements/traps/DelayedTrap.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/units/SteerableUnit.h"
#include "testsupport/elements/TrapRecords.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::Point;
using Testing::Cycle;
using Testing::MakeTrapRecord;
using State = EIntervalTrapState;

constexpr float kStep = 0.03f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The state after each of `steps` steps of 0.03 s; index 0 is the state after step 1.
std::vector<State> RunSteps(UpdatableInteractiveMapElement& trap, BaseIntervalTrap& states,
                            int steps) {
    // Callers pass the same trap twice: one parameter type is used for Update, the other for
    // GetTrapState.
    std::vector<State> seen;
    for (int i = 0; i < steps; ++i) {
        trap.Update(kStep);
        seen.push_back(states.GetTrapState());
    }
    return seen;
}

// Steps count from 1, and a list may leave steps out, so only the named ones are checked.
struct StepState {
    int step;
    State state;
};

void ExpectStates(const std::vector<State>& seen, const std::vector<StepState>& expected) {
    for (const StepState& row : expected) {
        SCOPED_TRACE("step " + std::to_string(row.step));
        // Fatal, so a step beyond the run ends the check before the index below goes out of range.
        ASSERT_LE(static_cast<std::size_t>(row.step), seen.size());
        EXPECT_EQ(static_cast<int>(seen[static_cast<std::size_t>(row.step - 1)]),
                  static_cast<int>(row.state));
    }
}

TEST(IntervalTrapTest, CyclesThroughStartActiveAndExitAtServerSteps) {
    struct Row {
        const char* name;
        Cycle cycle;
        uint8_t initiallyOn;
        std::vector<StepState> expected;
    };
    // In the first row the 0.3 s transition gives 0.15 s on each side of the active phase. Step 4
    // is at 0.12 s and still starting, step 6 at 0.18 s is active, step 13 at 0.39 s is exiting,
    // and step 17 at 0.51 s has wrapped to 0.01 s. Step 5 lands on the 0.15 s edge, where rounding
    // could tip the result, and is not listed.
    const Row rows[] = {
        {"no offset: start [0, 0.15), active [0.15, 0.35), exit [0.35, 0.5)",
         {0.0f, 0.2f, 0.3f},
         0,
         {{1, State::Start},
          {4, State::Start},
          {6, State::Active},
          {11, State::Active},
          {13, State::Exit},
          {16, State::Exit},
          {17, State::Start},
          {23, State::Active}}},
        {"an offset of 1 s keeps the resting state for 33 steps and starts on the 34th",
         {1.0f, 0.2f, 0.3f},
         0,
         {{1, State::Off},
          {33, State::Off},
          {34, State::Start},
          {38, State::Start},
          {39, State::Active}}},
        {"an initially-on trap rests active through its offset",
         {1.0f, 0.2f, 0.3f},
         1,
         {{1, State::Active}, {33, State::Active}, {34, State::Start}}},
        {"a cycle of zero length does not run",
         {0.0f, 0.0f, 0.0f},
         0,
         {{1, State::Off}, {100, State::Off}}},
        {"... nor for an initially-on trap",
         {0.0f, 0.0f, 0.0f},
         1,
         {{1, State::Active}, {100, State::Active}}},
        {"an endless active phase is not a cycle",
         {0.0f, kInfinity, 0.3f},
         0,
         {{1, State::Off}, {100, State::Off}}},
        {"a NaN duration is not a cycle",
         {0.0f, kNaN, 0.3f},
         0,
         {{1, State::Off}, {100, State::Off}}},
        {"a negative cycle is not a cycle",
         {0.0f, -1.0f, 0.3f},
         0,
         {{1, State::Off}, {100, State::Off}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto record = MakeTrapRecord(10003, 1, {2, 2}, row.cycle);
        record->initiallyOn = row.initiallyOn;
        IntervalTrap trap(record.get(), nullptr);
        trap.Enable();
        ExpectStates(RunSteps(trap, trap, 120), row.expected);
        // Dividing by a zero or NaN cycle could leave infinity or NaN in the clock, which no later
        // addition would clear.
        EXPECT_TRUE(std::isfinite(trap.GetDeltaTime()));
        EXPECT_TRUE(std::isfinite(trap.GetDeltaToStart()));
    }
}

TEST(IntervalTrapTest, TheOffsetCarriesTheRemainderIntoTheCycle) {
    struct Row {
        const char* name;
        Cycle cycle;
        std::vector<float> steps;
        float deltaTime;
        State state;
    };
    // The second row tells two formulas apart: 2.5 - 2 = 0.5 s is active, while the overshoot of
    // 1.5 s would wrap at the 1.4 s cycle to 0.1 s and read as start. The fourth row takes off
    // three cycles of 0.5 s at once and lands on 0.125 s, the first moment of the active phase. In
    // the last row the quotient is beyond the range of a float, so multiplying it back can't give
    // a usable remainder.
    const Row rows[] = {
        {"34 steps past an offset of 1 s carry about 0.02 s",
         {1.0f, 1.0f, 0.4f},
         std::vector<float>(34, kStep),
         0.02f,
         State::Start},
        {"a first step of 2.5 s carries 2.5 - 1 x trunc(2.5), not the overshoot",
         {1.0f, 1.0f, 0.4f},
         {2.5f},
         0.5f,
         State::Active},
        {"a cycle time reaching exactly the cycle wraps to 0",
         {0.0f, 0.25f, 0.25f},
         {0.25f, 0.25f},
         0.0f,
         State::Start},
        {"a long step wraps by whole cycles",
         {0.0f, 0.25f, 0.25f},
         {1.625f},
         0.125f,
         State::Active},
        {"an offset so small that the quotient overflows leaves its exact remainder",
         {1e-45f, 0.25f, 0.25f},
         {0.1f},
         0.0f,
         State::Start},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto record = MakeTrapRecord(10003, 1, {2, 2}, row.cycle);
        IntervalTrap trap(record.get(), nullptr);
        trap.Enable();
        for (float seconds : row.steps) {
            trap.Update(seconds);
        }
        EXPECT_NEAR(trap.GetDeltaTime(), row.deltaTime, 1e-5f);
        EXPECT_EQ(trap.GetTrapState(), row.state);
        EXPECT_TRUE(std::isfinite(trap.GetDeltaTime()));
    }
}

TEST(IntervalTrapTest, WhoIsHit) {
    struct Row {
        const char* name;
        uint8_t initiallyOn;
        bool enabled;
        State state;
        bool hit;
    };
    // For the disabled rows the state isn't set but is the resting one: active if initially on,
    // off if not. An enabled trap goes by its current state, whatever that flag says.
    const Row rows[] = {
        {"enabled and active", 0, true, State::Active, true},
        {"enabled, starting", 0, true, State::Start, false},
        {"enabled, exiting", 0, true, State::Exit, false},
        {"enabled, off, even if initially on", 1, true, State::Off, false},
        {"disabled, initially on: acts on every query", 1, false, State::Active, true},
        {"disabled, initially off", 0, false, State::Off, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto record = MakeTrapRecord(10003, 1, {2, 2}, {0.0f, 0.2f, 0.3f});
        record->initiallyOn = row.initiallyOn;
        IntervalTrap trap(record.get(), nullptr);
        if (row.enabled) {
            trap.Enable();
            IntervalTrapState received;
            received.state = row.state;
            trap.SetState(&received);
        }
        EXPECT_EQ(trap.GetTrapState(), row.state);
        EXPECT_EQ(trap.ShouldInteract({2, 2}, nullptr), row.hit);
    }
}

TEST(IntervalTrapTest, DisableRestartsTheClockAndHideOnlyHides) {
    auto record = MakeTrapRecord(10003, 1, {2, 2}, {0.5f, 0.2f, 0.3f});
    IntervalTrap trap(record.get(), nullptr);
    EXPECT_FALSE(trap.IsEnabled());
    trap.Update(1.0f);
    EXPECT_EQ(trap.GetDeltaToStart(), 0.0f);

    trap.Enable();
    // 20 steps are 0.6 s, past the 0.5 s offset, so about 0.1 s of the cycle has run.
    RunSteps(trap, trap, 20);
    EXPECT_GT(trap.GetDeltaTime(), 0.0f);
    trap.Hide();
    EXPECT_EQ(trap.GetState()->hidden, 1);
    const float before = trap.GetDeltaTime();
    trap.Update(kStep);
    EXPECT_GT(trap.GetDeltaTime(), before);

    trap.Disable();
    EXPECT_FALSE(trap.IsEnabled());
    EXPECT_EQ(trap.GetDeltaTime(), 0.0f);
    EXPECT_EQ(trap.GetDeltaToStart(), 0.0f);
    EXPECT_EQ(trap.GetTrapState(), State::Off);
    EXPECT_EQ(trap.GetState()->hidden, 1);
    trap.Enable();
    // The offset is waited out in full again: step 16 is at 0.48 s, step 17 at 0.51 s.
    ExpectStates(RunSteps(trap, trap, 17), {{16, State::Off}, {17, State::Start}});
}

TEST(IntervalTrapTest, SetStateTakesOnlyIntervalTrapStates) {
    auto record = MakeTrapRecord(10003, 1, {2, 2}, {0.0f, 0.2f, 0.3f});
    IntervalTrap trap(record.get(), nullptr);
    trap.Enable();
    trap.Update(0.2f);
    const float deltaTime = trap.GetDeltaTime();

    RatTrapState otherType;
    otherType.hidden = 1;
    otherType.state = ERatTrapState{2};
    InteractiveMapElementState plain;
    plain.hidden = 1;
    // A state of another type is dropped whole: neither its state nor its hidden flag gets
    // through.
    trap.SetState(nullptr);
    trap.SetState(&otherType);
    trap.SetState(&plain);
    EXPECT_EQ(trap.GetTrapState(), State::Active);
    EXPECT_EQ(trap.GetState()->hidden, 0);

    IntervalTrapState received;
    received.hidden = 1;
    received.state = State::Exit;
    trap.SetState(&received);
    EXPECT_TRUE(*trap.GetState() == received);
    // Taking over a received state doesn't touch the trap's own clock.
    EXPECT_EQ(trap.GetDeltaTime(), deltaTime);
    EXPECT_TRUE(trap.IsEnabled());
}

TEST(IntervalTrapTest, TransitionHalvesAreTheRisingAndSinkingTimes) {
    auto record = MakeTrapRecord(10003, 1, {2, 2}, {0.0f, 0.2f, 0.3f});
    IntervalTrap trap(record.get(), nullptr);
    EXPECT_FLOAT_EQ(trap.GetStartDuration(), 0.15f);
    EXPECT_FLOAT_EQ(trap.GetExitDuration(), 0.15f);
    EXPECT_FLOAT_EQ(trap.GetTotalDuration(), 0.5f);
}

TEST(LineIntervalTrapTest, ThePositionCellActsFromTheStartOfTheCycle) {
    auto record = MakeTrapRecord<LineIntervalTrapElement>(10026, 1, {4, 9}, {0.0f, 0.2f, 0.3f});
    record->length = 3;
    record->coveredGrids = {{4, 9}, {4, 8}, {4, 7}};
    LineIntervalTrap trap(record.get(), nullptr);
    struct Row {
        State state;
        bool positionHit;
        bool lineHit;
    };
    // The position cell {4, 9} is also the first covered grid, but it hits one phase earlier than
    // the rest of the line: in start as well as active.
    const Row rows[] = {
        {State::Start, true, false},
        {State::Active, true, true},
        {State::Exit, false, false},
        {State::Off, false, false},
    };
    trap.Enable();
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.state));
        IntervalTrapState received;
        received.state = row.state;
        trap.SetState(&received);
        EXPECT_EQ(trap.ShouldInteract({4, 9}, nullptr), row.positionHit);
        EXPECT_EQ(trap.ShouldInteract({4, 8}, nullptr), row.lineHit);
        EXPECT_EQ(trap.ShouldInteract({4, 7}, nullptr), row.lineHit);
    }
    trap.Disable();
    EXPECT_FALSE(trap.ShouldInteract({4, 9}, nullptr));
}

class DelayedTrapTest : public ::testing::Test {
protected:
    DelayedTrapTest() {
        // 0.5 s of delay, then a cycle of 1.2 s: 1.0 s active and 0.2 s at rest. A firing
        // therefore ends 1.7 s after the contact.
        record = MakeTrapRecord<DelayedTrapElement>(10006, 1, {3, 3}, {0.5f, 1.0f, 0.2f});
        trap = std::make_unique<DelayedTrap>(record.get(), nullptr);
        trap->Enable();
    }

    // One server step: the trap advances, then a unit standing on `cell` is offered to it.
    bool StepWithUnitOn(const Point& cell) {
        trap->Update(kStep);
        return trap->ShouldInteract(cell, &unit);
    }

    // Declared above the trap, which is given its address; members are destroyed in reverse order,
    // so the record goes after the trap.
    std::unique_ptr<DelayedTrapElement> record;
    std::unique_ptr<DelayedTrap> trap;
    SteerableUnit unit;
};

TEST_F(DelayedTrapTest, OneFiringWaitsTheDelayActsThenRests) {
    // With the trap resting in the off state, the contact that arms it isn't a hit; it sets the
    // trigger, and time starts with the next Update.
    EXPECT_FALSE(trap->ShouldInteract({3, 3}, &unit));
    EXPECT_TRUE(trap->IsTriggered());
    const std::vector<State> seen = RunSteps(*trap, *trap, 80);
    // The start state covers the whole delay: step 16 is at 0.48 s, step 17 at 0.51 s. Step 51, at
    // 1.53 s, is past the active second, and by step 80 the 1.7 s are over and the trigger is
    // cleared.
    ExpectStates(seen, {{1, State::Start},
                        {16, State::Start},
                        {17, State::Active},
                        {49, State::Active},
                        {51, State::Off},
                        {80, State::Off}});
    EXPECT_FALSE(trap->IsTriggered());
}

TEST_F(DelayedTrapTest, ReArmsOnlyOnceTheWholeCycleHasPassed) {
    trap->ShouldInteract({3, 3}, &unit);
    for (int step = 1; step <= 55; ++step) {
        const bool hit = StepWithUnitOn({3, 3});
        // The unit standing on the cell is hit while the trap is active.
        EXPECT_EQ(hit, trap->GetTrapState() == State::Active) << "step " << step;
    }
    // At 1.65 s the trap still rests in its cycle: stepping on it does not re-arm it.
    EXPECT_TRUE(trap->IsTriggered());
    EXPECT_EQ(trap->GetTrapState(), State::Off);
    // Step 56 is at 1.68 s, just short of 1.7 s. At step 57 the Update ends the firing and the
    // query right after it arms the next one, which is why the trap is still triggered but its
    // clock is back at 0.
    for (int step = 56; step <= 57; ++step) {
        StepWithUnitOn({3, 3});
    }
    // At 1.71 s the cycle of 1.2 s after the delay is over; the next contact re-armed it.
    EXPECT_TRUE(trap->IsTriggered());
    EXPECT_EQ(trap->GetDeltaTime(), 0.0f);
    trap->Update(kStep);
    EXPECT_EQ(trap->GetTrapState(), State::Start);
}

TEST_F(DelayedTrapTest, WhoArmsIt) {
    struct Row {
        const char* name;
        Point cell;
        bool enabled;
        PlayerState overtake;
        bool arms;
    };
    // A SpikeDeath overtake state stops a unit from arming the trap, an Exit one doesn't.
    const Row rows[] = {
        {"a living unit on the position cell", {3, 3}, true, PlayerState::None, true},
        {"a unit on another cell", {3, 4}, true, PlayerState::None, false},
        {"a dead unit on the position cell", {3, 3}, true, PlayerState::SpikeDeath, false},
        {"an exiting unit", {3, 3}, true, PlayerState::Exit, true},
        {"anyone while disabled", {3, 3}, false, PlayerState::None, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new trap for each row, since an armed one stays triggered.
        DelayedTrap fresh(record.get(), nullptr);
        if (row.enabled) {
            fresh.Enable();
        }
        SteerableUnit someone;
        someone.steerable.GetStateManager().SetOvertakeState(row.overtake);
        EXPECT_FALSE(fresh.ShouldInteract(row.cell, &someone));
        EXPECT_EQ(fresh.IsTriggered(), row.arms);
    }
}

TEST_F(DelayedTrapTest, AnInitiallyOnTrapHitsTheUnitThatArmsIt) {
    record->initiallyOn = 1;
    DelayedTrap loaded(record.get(), nullptr);
    loaded.Enable();
    // The resting state is active here, so the same contact both arms the trap and hits. The first
    // Update ends that, when the delay puts the trap in start.
    EXPECT_TRUE(loaded.ShouldInteract({3, 3}, &unit));
    EXPECT_TRUE(loaded.IsTriggered());
    // Arming reset the clock to the resting (active) state.
    EXPECT_EQ(loaded.GetTrapState(), State::Active);
    loaded.Update(kStep);
    EXPECT_EQ(loaded.GetTrapState(), State::Start);
}

TEST_F(DelayedTrapTest, DisableForgetsTheArmingUnlessKeptEnabled) {
    trap->ShouldInteract({3, 3}, &unit);
    RunSteps(*trap, *trap, 20);
    trap->Disable();
    EXPECT_FALSE(trap->IsEnabled());
    EXPECT_FALSE(trap->IsTriggered());
    EXPECT_EQ(trap->GetDeltaTime(), 0.0f);

    trap->Enable();
    trap->ShouldInteract({3, 3}, &unit);
    // From here Disable has no effect: the trap stays enabled and armed, and its clock keeps its
    // exact value and goes on.
    trap->DontDisable();
    RunSteps(*trap, *trap, 20);
    const float running = trap->GetDeltaTime();
    trap->Disable();
    EXPECT_TRUE(trap->IsEnabled());
    EXPECT_TRUE(trap->IsTriggered());
    EXPECT_EQ(trap->GetDeltaTime(), running);
    trap->Update(kStep);
    EXPECT_GT(trap->GetDeltaTime(), running);
}

TEST_F(DelayedTrapTest, WithoutDelayTheStateGoesStraightToActive) {
    // Changed after the trap was built and enabled, and still obeyed: the trap reads the record
    // while it runs, so the record must stay alive as long as the trap is used.
    record->startOffset = 0.0f;
    trap->ShouldInteract({3, 3}, &unit);
    // At 0.03 s an interval trap with this transition would still be starting, as half of it is
    // 0.1 s; the delayed trap has a start state only for its delay.
    trap->Update(kStep);
    EXPECT_EQ(trap->GetTrapState(), State::Active);
}

TEST_F(DelayedTrapTest, AZeroCycleFiresNothingAndReArmsAtOnce) {
    // With no cycle to run, the first Update clears the trigger without an active phase, so the
    // next contact can arm the trap again.
    record->startOffset = 0.0f;
    record->activeDuration = 0.0f;
    record->transitionDuration = 0.0f;
    trap->ShouldInteract({3, 3}, &unit);
    trap->Update(kStep);
    EXPECT_EQ(trap->GetTrapState(), State::Off);
    EXPECT_FALSE(trap->IsTriggered());
    EXPECT_TRUE(std::isfinite(trap->GetDeltaTime()));
}

} // namespace
} // namespace Zaro
