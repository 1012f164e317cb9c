/*
 * Checks how map events and interactive elements react to unit positions and elapsed time, mostly
 * by building a small map, loading its bytes into an ElementWorld and stepping that world. Firings
 * are read back through Fired, which works from the trigger count an event has left, or through
 * whether a dialog is playing. Tests that use the dialog to look for a second firing stop it
 * first, since one still playing would look the same. The tests built on CountingElement need no
 * world and feed cells straight to a PositionIMETrigger. A step lasts 0.03 s, and the expected
 * step numbers follow from that.
 */
#include "core/elements/InteractiveMapElement.h"
#include "core/elements/levers/Lever.h"
#include "core/elements/states/IMEStates.h"
#include "core/elements/traps/spawning/TrapSpawningTrap.h"
#include "core/elements/triggers/PositionIMETrigger.h"
#include "testsupport/elements/BossLeverFloor.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/elements/EventRecords.h"
#include "testsupport/elements/RecordingTriggers.h"
#include "testsupport/elements/TrapRecords.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::Point;
using Testing::AreaTrigger;
using Testing::CellMap;
using Testing::ElementWorld;
using Testing::MakeActions;
using Testing::MakeEvent;
using Testing::MakeTrigger;
using Testing::NumberAction;
using Testing::PositionTrigger;
using Testing::TimerTrigger;

// Firings an event has used up of `count`.
uint32_t Fired(ElementWorld& world, uint32_t event, uint32_t count) {
    // The subtraction is unsigned, so `count` must be the number the event was created with: 3
    // given and 1 left makes 2, while too small a value would wrap round to a huge one.
    return count - world.GetEvents().GetTriggerCountLeft(event);
}

// The 5 is the number of the entry that MapWithDialog adds, so the two helpers have to change
// together.
ActionList PlayDialog5() {
    return MakeActions(NumberAction(4, 5));
}

MapBuilder MapWithDialog() {
    MapBuilder map = CellMap(16, 16);
    map.AddDialog(DialogEntry("hello", "", 5, {}));
    return map;
}

TEST(PositionEventTriggerTest, AnEventFiresOnceForEachEntryIntoItsCell) {
    MapBuilder map = MapWithDialog();
    map.AddMapEvent(MakeEvent(1, PositionTrigger({3, 4}, 3), PlayDialog5()));
    ElementWorld world(map.BuildBytes());
    world.AddUnit(1, world.GetWorld().CellCentre(0, 0));

    struct Walk {
        Point cell;
        // Running total after this step, not the firings of the step alone.
        uint32_t fired;
    };
    // The last two rows stay on the cell while one of the 3 firings is still left, so the
    // unchanged total of 2 comes from the missing re-entry and not from a used up event.
    const Walk walk[] = {{{3, 4}, 1}, {{3, 5}, 1}, {{3, 4}, 2}, {{3, 4}, 2}, {{3, 4}, 2}};
    for (const Walk& step : walk) {
        world.PlaceUnit(1, step.cell.x, step.cell.y);
        world.Step();
        EXPECT_EQ(Fired(world, 1, 3), step.fired) << step.cell.x << ", " << step.cell.y;
    }
    EXPECT_TRUE(world.GetDialogs().IsDialogPlaying());
}

// With a count of 1 the first firing uses the event up, and its entry is gone from the cell within
// the same step.
TEST(PositionEventTriggerTest, AUsedUpEventIsErasedAndASecondUnitFiresNothing) {
    MapBuilder map = MapWithDialog();
    map.AddMapEvent(MakeEvent(1, PositionTrigger({3, 4}, 1), PlayDialog5()));
    ElementWorld world(map.BuildBytes());
    world.AddUnit(1, world.GetWorld().CellCentre(3, 4));
    world.Step();
    EXPECT_TRUE(world.GetDialogs().IsDialogPlaying());
    EXPECT_TRUE(world.GetTriggers().GetPositionEventTrigger().GetEvents({3, 4}).empty());
    // Without the stop, the final check would see the first unit's dialog and could not tell
    // whether the second unit fired.
    world.GetDialogs().Stop();
    world.AddUnit(2, world.GetWorld().CellCentre(3, 4));
    world.Step(3);
    EXPECT_FALSE(world.GetDialogs().IsDialogPlaying());
}

// An area event is entered under each cell it covers. Firing it to exhaustion removes just the
// entry of the cell where it fired, so entries elsewhere can outlive the event and must be
// harmless when stepped on.
TEST(PositionEventTriggerTest, AnAreaEventIsErasedCellByCell) {
    MapBuilder map = MapWithDialog();
    map.AddMapEvent(MakeEvent(1, AreaTrigger({{2, 2}, {6, 2}}, 1), PlayDialog5()));
    ElementWorld world(map.BuildBytes());
    const PositionEventTrigger& trigger = world.GetTriggers().GetPositionEventTrigger();
    // Asserted up front so that the later size of 1 shows an entry that stayed, not one that was
    // never there.
    ASSERT_EQ(trigger.GetEvents({6, 2}).size(), 1u);
    world.AddUnit(1, world.GetWorld().CellCentre(2, 2));
    world.Step();
    EXPECT_EQ(Fired(world, 1, 1), 1u);
    EXPECT_TRUE(trigger.GetEvents({2, 2}).empty());
    EXPECT_EQ(trigger.GetEvents({6, 2}).size(), 1u);
    world.GetDialogs().Stop();
    world.PlaceUnit(1, 6, 2);
    world.Step();
    // The event is used up: the entry stays, and nothing fires.
    EXPECT_FALSE(world.GetDialogs().IsDialogPlaying());
    EXPECT_EQ(trigger.GetEvents({6, 2}).size(), 1u);
}

// Both the unit's overtake state and the event's enabled flag can hold a firing back. A held back
// event loses nothing: its count and its entry on the cell stay as they were.
TEST(PositionEventTriggerTest, WhoFiresNothing) {
    struct Row {
        const char* name;
        PlayerState overtake;
        uint8_t enabled;
        bool fires;
    };
    const Row rows[] = {
        {"a living unit fires", PlayerState::None, 1, true},
        {"a dying unit fires nothing", PlayerState::SpikeDeath, 1, false},
        {"an exiting unit fires", PlayerState::Exit, 1, true},
        {"a disabled event fires nothing and keeps its count", PlayerState::None, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapBuilder map = MapWithDialog();
        // A count of 2 leaves one firing over in the rows that fire, which is why the cell still
        // lists the event in every row.
        map.AddMapEvent(MakeEvent(1, PositionTrigger({3, 4}, 2), PlayDialog5(), row.enabled));
        ElementWorld world(map.BuildBytes());
        SteerableUnit& unit = world.AddUnit(1, world.GetWorld().CellCentre(3, 4));
        // Set before the first step, because that step already treats the unit as entering the
        // cell.
        unit.steerable.GetStateManager().SetOvertakeState(row.overtake);
        world.Step();
        EXPECT_EQ(world.GetDialogs().IsDialogPlaying(), row.fires);
        EXPECT_EQ(Fired(world, 1, 2), row.fires ? 1u : 0u);
        EXPECT_EQ(world.GetTriggers().GetPositionEventTrigger().GetEvents({3, 4}).size(), 1u);
    }
}

// The trigger remembers the last cell by unit address. A new unit may be allocated where a removed
// one was, and with a stale entry it would seem to have been standing on the cell already and fire
// nothing.
TEST(PositionEventTriggerTest, ARemovedUnitLeavesNoLastCellBehind) {
    MapBuilder map = MapWithDialog();
    map.AddMapEvent(MakeEvent(1, PositionTrigger({3, 4}, 5), PlayDialog5()));
    ElementWorld world(map.BuildBytes());
    SteerableUnit& unit = world.AddUnit(1, world.GetWorld().CellCentre(3, 4));
    // Two steps on one cell make one entry, so the total is 1 before the removal.
    world.Step(2);
    EXPECT_EQ(Fired(world, 1, 5), 1u);
    // Told of the removal, the trigger treats the same address as a newcomer.
    PositionEventTrigger& trigger = world.GetTriggers().GetPositionEventTrigger();
    trigger.OnUnitRemoved(&unit);
    world.Step();
    EXPECT_EQ(Fired(world, 1, 5), 2u);
}

// The first step past 2.0 s is the 67th, at 2.01 s. The next delay counts from there, to 4.01 s,
// and is passed on the 134th step at 4.02 s.
TEST(TimerEventTriggerTest, ATimerEventFiresEveryDelayWhileItHasFiringsLeft) {
    MapBuilder map = MapWithDialog();
    map.AddMapEvent(MakeEvent(1, TimerTrigger(2.0f, 2), PlayDialog5()));
    ElementWorld world(map.BuildBytes());
    std::vector<int> firedOn;
    uint32_t before = 0;
    // 250 steps are 7.5 s, long enough for a third firing at about 6 s to show up if the count of
    // 2 did not stop it.
    for (int step = 1; step <= 250; ++step) {
        world.Step();
        const uint32_t fired = Fired(world, 1, 2);
        if (fired != before) {
            firedOn.push_back(step);
            before = fired;
        }
    }
    EXPECT_EQ(firedOn, (std::vector<int>{67, 134}));
}

// The events have a count of 3, so a total that stays at 1 over 100 more steps shows that a start
// event is not repeated even with firings left.
TEST(TimerEventTriggerTest, AStartEventFiresOnceOnTheFirstStepIfEnabledAtImport) {
    struct Row {
        const char* name;
        uint8_t enabled;
        bool enableLater;
        uint32_t fired;
    };
    const Row rows[] = {
        {"enabled", 1, false, 1},
        {"disabled", 0, false, 0},
        {"enabled only later: never scheduled", 0, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapBuilder map = MapWithDialog();
        map.AddMapEvent(MakeEvent(1, MakeTrigger(1, 3), PlayDialog5(), row.enabled));
        ElementWorld world(map.BuildBytes());
        // The step before enabling matters: the event is switched on only after the first step has
        // passed, and it is not caught up on.
        if (row.enableLater) {
            world.Step();
            world.GetEvents().EnableEvent(1);
        }
        world.Step();
        EXPECT_EQ(Fired(world, 1, 3), row.fired);
        world.Step(100);
        EXPECT_EQ(Fired(world, 1, 3), row.fired);
    }
}

TEST(TimerEventTriggerTest, DisablingUnschedulesAndEnablingSchedulesAnew) {
    MapBuilder map = MapWithDialog();
    map.AddMapEvent(MakeEvent(1, TimerTrigger(1.0f, 10), PlayDialog5()));
    ElementWorld world(map.BuildBytes());
    // 30 steps reach 0.9 s, just short of the 1.0 s delay. The 40 disabled steps then run past the
    // old due time, which shows that it was dropped.
    world.Step(30);
    world.GetEvents().DisableEvent(1);
    world.Step(40);
    EXPECT_EQ(Fired(world, 1, 10), 0u);
    // Enabled at 2.1 s: due at 3.1 s, the 104th step.
    world.GetEvents().EnableEvent(1);
    world.Step(33);
    EXPECT_EQ(Fired(world, 1, 10), 0u);
    world.Step();
    EXPECT_EQ(Fired(world, 1, 10), 1u);
}

// The due time is measured from the moment of queuing, on the trigger's own running clock.
TEST(TimerEventTriggerTest, ADelayedActionRunsOnTheFirstStepPastItsDelay) {
    MapBuilder map = MapWithDialog();
    ElementWorld world(map.BuildBytes());
    // Lets the clock run to about 10 s first, so that a delay wrongly measured from zero would be
    // due at once and fail the checks below.
    world.Step(334);
    TimerEventTrigger& timer = world.GetTriggers().GetTimerEventTrigger();
    const float queuedAt = timer.GetElapsed();
    TimerActionData delayed(16, 0.5f, NumberAction(4, 5));
    timer.AddTimerAction(&delayed);
    int steps = 0;
    // The limit of 100 steps, about 3 s, ends the loop if the action never runs, and the upper
    // bound below then fails.
    while (!world.GetDialogs().IsDialogPlaying() && steps < 100) {
        world.Step();
        ++steps;
    }
    // The two bounds pin the step down: the clock is now strictly past the due time, and one step
    // earlier it was not.
    EXPECT_GT(timer.GetElapsed(), queuedAt + 0.5f);
    EXPECT_LE(timer.GetElapsed() - Testing::TestWorld::kStep, queuedAt + 0.5f);
}

// NaN compares false with everything, so one such due time could upset the order of a time-sorted
// schedule. The ordinary event 2 is added between the two bad ones to show that its own timing
// does not suffer.
TEST(TimerEventTriggerTest, DueTimesThatAreNotFiniteNumbersAreNeverScheduled) {
    MapBuilder map = MapWithDialog();
    map.AddMapEvent(
        MakeEvent(1, TimerTrigger(std::numeric_limits<float>::quiet_NaN(), 2), PlayDialog5()));
    map.AddMapEvent(MakeEvent(2, TimerTrigger(0.1f, 2), PlayDialog5()));
    map.AddMapEvent(
        MakeEvent(3, TimerTrigger(std::numeric_limits<float>::infinity(), 2), PlayDialog5()));
    ElementWorld world(map.BuildBytes());
    TimerActionData delayed(16, std::numeric_limits<float>::quiet_NaN(), NumberAction(4, 5));
    TimerActionData never(16, std::numeric_limits<float>::infinity(), NumberAction(4, 5));
    world.GetTriggers().GetTimerEventTrigger().AddTimerAction(&delayed);
    world.GetTriggers().GetTimerEventTrigger().AddTimerAction(&never);
    // Ten steps reach 0.3 s. Event 2 is due after 0.1 s and fires at 0.12 s, then again at 0.24 s,
    // which uses up its count of 2.
    world.Step(10);
    EXPECT_EQ(Fired(world, 1, 2), 0u);
    EXPECT_EQ(Fired(world, 2, 2), 2u);
    EXPECT_EQ(Fired(world, 3, 2), 0u);
}

// The three events share one due time, and the middle one throws when its action runs. The error
// reaches the caller of Update, yet the event before it keeps its firing and the one after it is
// still run, one update later.
TEST(TimerEventTriggerTest, AnEventWithABrokenActionDoesNotTakeTheOthersDueWithItAlong) {
    MapBuilder map = MapWithDialog();
    map.AddMapEvent(MakeEvent(1, TimerTrigger(0.1f, 3), PlayDialog5()));
    map.AddMapEvent(MakeEvent(2, TimerTrigger(0.1f, 3), MakeActions(NumberAction(38, 0))));
    map.AddMapEvent(MakeEvent(3, TimerTrigger(0.1f, 3), PlayDialog5()));
    ElementWorld world(map.BuildBytes());
    TimerEventTrigger& timer = world.GetTriggers().GetTimerEventTrigger();
    // Three updates reach 0.09 s, so nothing is due yet. The fourth, at 0.12 s, passes the 0.1 s
    // delay and meets the broken action.
    for (int step = 0; step < 3; ++step) {
        timer.Update(Testing::TestWorld::kStep);
    }
    EXPECT_EQ(Testing::ErrorText([&] { timer.Update(Testing::TestWorld::kStep); }),
              "invalid commandID");
    EXPECT_EQ(Fired(world, 1, 3), 1u);
    EXPECT_EQ(Fired(world, 2, 3), 0u);
    timer.Update(Testing::TestWorld::kStep);
    EXPECT_EQ(Fired(world, 3, 3), 1u);
    // Event 1 was re-armed from the failing step; event 2 is not scheduled again.
    for (int step = 0; step < 4; ++step) {
        timer.Update(Testing::TestWorld::kStep);
    }
    EXPECT_EQ(Fired(world, 1, 3), 2u);
    EXPECT_EQ(Fired(world, 2, 3), 0u);
}

TEST(TimerEventTriggerTest, ABrokenDelayedActionDoesNotTakeTheOthersDueWithItAlong) {
    MapBuilder map = MapWithDialog();
    ElementWorld world(map.BuildBytes());
    TimerEventTrigger& timer = world.GetTriggers().GetTimerEventTrigger();
    // Queued ahead of the dialog action with the same delay, so that its error comes up first.
    // Both become due on the second update, at 0.06 s.
    TimerActionData broken(16, 0.05f, NumberAction(38, 0));
    TimerActionData dialog(16, 0.05f, NumberAction(4, 5));
    timer.AddTimerAction(&broken);
    timer.AddTimerAction(&dialog);
    timer.Update(Testing::TestWorld::kStep);
    EXPECT_EQ(Testing::ErrorText([&] { timer.Update(Testing::TestWorld::kStep); }),
              "invalid commandID");
    // The error ended that update before the second action ran. It must still be queued, as the
    // next step shows.
    EXPECT_FALSE(world.GetDialogs().IsDialogPlaying());
    world.Step();
    EXPECT_TRUE(world.GetDialogs().IsDialogPlaying());
}

// The group holds a trigger only if something in the map needs it, whereas the list of updatables
// has 2 entries for each of these maps.
TEST(TriggerInitializerTest, EmptyTriggersAreLeftOutOfTheGroup) {
    struct Row {
        const char* name;
        bool positionEvent;
        bool trap;
        std::size_t triggers;
    };
    const Row rows[] = {
        {"no events, no traps", false, false, 0},
        {"a position event", true, false, 1},
        {"a trap", false, true, 1},
        {"both", true, true, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapBuilder map = MapWithDialog();
        // Present in every row, even the one expecting 0, which shows that a timer event adds
        // nothing to the position group.
        map.AddMapEvent(MakeEvent(1, TimerTrigger(1.0f, 1), PlayDialog5()));
        if (row.positionEvent) {
            map.AddMapEvent(MakeEvent(2, PositionTrigger({1, 1}, 1), PlayDialog5()));
        }
        if (row.trap) {
            map.AddTrap(Testing::MakeTrapRecord(10003, 1, {2, 2}, {0.0f, 0.2f, 0.2f}));
        }
        ElementWorld world(map.BuildBytes());
        EXPECT_EQ(world.GetTriggers().GetPositionTriggerGroup().GetTriggers().size(), row.triggers);
        EXPECT_EQ(world.GetTriggers().GetUpdatables().size(), 2u);
    }
}

// The map has no traps and no plain position events, so the multi-arrival trigger is the sole
// member here.
TEST(TriggerInitializerTest, MultiArrivalEventsJoinTheGroupAfterTheElementTrigger) {
    MapBuilder map = MapWithDialog();
    map.AddMapEvent(MakeEvent(1, MakeTrigger<MultiArrivalPositionTrigger>(21, 1), PlayDialog5()));
    ElementWorld world(map.BuildBytes());
    const auto& group = world.GetTriggers().GetPositionTriggerGroup().GetTriggers();
    ASSERT_EQ(group.size(), 1u);
    EXPECT_EQ(group[0], &world.GetTriggers().GetMultiArrivalEventTrigger());
}

// An element that counts the interactions it is offered.
class CountingElement : public InteractiveMapElement {
public:
    explicit CountingElement(bool onArrival)
        : InteractiveMapElement(nullptr), m_onArrival(onArrival) {}

    void Enable() override {}
    void Disable() override {}
    bool IsEnabled() const override { return true; }
    // Accepts whatever it is offered, so each counted interaction should also appear as one report
    // in the effect trigger.
    bool ShouldInteract(const Point&, SteerableUnit*) override {
        ++interactions;
        return true;
    }
    bool ShouldInteractOnceOnArrive() const override { return m_onArrival; }
    void Reset() override {}
    using InteractiveMapElement::GetState;
    InteractiveMapElementState* GetState() override { return &m_state; }
    void SetState(InteractiveMapElementState*) override {}

    int interactions = 0;

private:
    bool m_onArrival;
    OnOffState m_state;
};

// Both elements share cell 2, 2, and the flag passed to CountingElement decides how often each is
// offered the same unit.
TEST(PositionIMETriggerTest, ElementsActEveryStepOrOnlyOnArrival) {
    Testing::RecordingEffectTrigger effects;
    PositionIMETrigger trigger(effects);
    CountingElement lever(true);
    CountingElement floor(false);
    trigger.Add(&lever, Point(2, 2));
    trigger.Add(&floor, PointSet{{2, 2}, {3, 2}});
    SteerableUnit unit;
    for (int step = 0; step < 10; ++step) {
        trigger.Update({2, 2}, 1, &unit);
    }
    EXPECT_EQ(lever.interactions, 1);
    EXPECT_EQ(floor.interactions, 10);
    // One report from the lever and ten from the floor. On the first update both act, in the order
    // in which they were added.
    ASSERT_EQ(effects.reports.size(), 11u);
    EXPECT_EQ(effects.reports[0].element, &lever);
    EXPECT_EQ(effects.reports[1].element, &floor);

    // Leaving and coming back is a new arrival.
    trigger.Update({3, 2}, 1, &unit);
    trigger.Update({2, 2}, 1, &unit);
    EXPECT_EQ(lever.interactions, 2);

    unit.steerable.GetStateManager().SetOvertakeState(PlayerState::FallDeath);
    trigger.Update({2, 2}, 1, &unit);
    // Still 12: a unit in a death state is not offered, even to an element that acts on every
    // update.
    EXPECT_EQ(floor.interactions, 12);
}

// Spawned elements are listed behind fixed ones on a shared cell. Removal takes the same cells as
// adding did and leaves the fixed entry alone.
TEST(PositionIMETriggerTest, SpawnedEntriesComeAndGo) {
    Testing::RecordingEffectTrigger effects;
    PositionIMETrigger trigger(effects);
    CountingElement fixed(false);
    CountingElement spawned(false);
    EXPECT_TRUE(trigger.Empty());
    trigger.Add(&fixed, Point(2, 2));
    trigger.AddSpawned(&spawned, PointSet{{2, 2}, {4, 4}});
    EXPECT_EQ(trigger.GetElements({2, 2}), (std::vector<InteractiveMapElement*>{&fixed, &spawned}));
    trigger.RemoveSpawned(&spawned, PointSet{{2, 2}, {4, 4}});
    EXPECT_EQ(trigger.GetElements({2, 2}), std::vector<InteractiveMapElement*>{&fixed});
    EXPECT_TRUE(trigger.GetElements({4, 4}).empty());
    EXPECT_FALSE(trigger.Empty());
}

// The lever's action disables the boss at once, from inside the walk over the lever's cell;
// the boss resets its spawner, which frees the trap door spawned on that cell. The walk must
// not reach the freed door.
TEST(PositionIMETriggerTest, AnElementFreedByAnEarlierOneOnTheCellIsNotOffered) {
    using Floor = Testing::BossLeverFloor;
    ElementWorld world(Floor::Build().BuildBytes());
    // The cast to a reference throws std::bad_cast if the number belongs to another kind of trap,
    // so a changed floor layout fails here.
    auto& spawner = dynamic_cast<TrapSpawningTrap&>(world.TrapByNumber(Floor::kSpawner));
    // The boss has to be on beforehand, or finding it disabled at the end would say nothing about
    // the lever.
    world.TrapByNumber(Floor::kBoss).Enable();
    spawner.Enable();
    world.AddUnit(1, world.GetWorld().CellCentre(Floor::kStartCell.x, Floor::kStartCell.y));
    // Gives the spawner time to put out its two traps before the lever is reached.
    world.Step(3);
    ASSERT_EQ(spawner.GetSpawnedTraps().size(), 2u);
    ASSERT_EQ(world.GetPositionTrigger().GetElements(Floor::kLeverCell).size(), 3u)
        << "spawner, lever and the door spawned under the lever";

    world.PlaceUnit(1, Floor::kLeverCell.x, Floor::kLeverCell.y);
    world.Step();
    EXPECT_TRUE(world.ElementByNumber<Lever>(Floor::kLever).IsOn());
    EXPECT_FALSE(world.TrapByNumber(Floor::kBoss).IsEnabled());
    EXPECT_TRUE(spawner.GetSpawnedTraps().empty());
    EXPECT_EQ(world.GetPositionTrigger().GetElements(Floor::kLeverCell).size(), 2u);
    // The unit goes on standing on the lever's cell, so a leftover pointer to the freed door would
    // be used during these steps.
    world.Step(10);
}

} // namespace
} // namespace Zaro
