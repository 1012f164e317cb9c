/*
 * Drives scripted steps through an element one update at a time and checks when they start, end or
 * are refused. Tests either hand a list to the element's runner and advance it with the fixture's
 * Update, or build a step alone and call Execute, Notify and Update by hand. An arrival wait
 * becomes the element's notifier once it starts, and ShouldInteract passes players on to it.
 * Reports have to come before the update that judges them. The last test builds steps from action
 * records through the factory instead.
 */
#include "core/elements/NumberedElementManager.h"
#include "core/elements/dialogs/DialogTracker.h"
#include "core/elements/scripted/ScriptedActionFactory.h"
#include "core/elements/scripted/ScriptedActions.h"
#include "core/elements/scripted/ScriptedDialogActions.h"
#include "core/elements/scripted/ScriptedSteerableIME.h"
#include "core/elements/secondary/SecondarySteerableUnit.h"
#include "core/elements/secondary/SteerableProximityImpl.h"
#include "core/elements/traps/TrapManager.h"
#include "core/elements/triggers/PositionIMETrigger.h"
#include "core/level/elements/CombinedElement.h"
#include "core/level/events/ActionData.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/elements/EventRecords.h"
#include "testsupport/elements/RecordingActionFactory.h"
#include "testsupport/elements/RecordingCommand.h"
#include "testsupport/elements/RecordingTriggers.h"
#include "testsupport/units/TestWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;
using Testing::TestWorld;

// One secondary unit of radius 16 at (100, 100), driven by one scripted element in a walled room
// of 24 by 24 cells. Members are built in the order they are declared, so the record and the unit
// exist before the element that receives their addresses, and outlive it.
class ScriptedActionTest : public ::testing::Test {
protected:
    ScriptedActionTest() : world(TestWorld::WalledRoom(24, 24)) {
        unit.SetRadius(16.0f);
        unit.SetTileWidth(16);
        unit.GetUnit().steerable.SetPosition(FPoint(100.0f, 100.0f));
        world->GetSimulator().AddSecondarySteerableUnit(&unit.GetUnit());
    }

    void Update(int updates = 1) {
        for (int i = 0; i < updates; ++i) {
            element.Update(TestWorld::kStep);
        }
    }
    // SetScriptActions takes the list by reference and leaves it empty, so callers move their
    // steps in here and keep a raw pointer if they want to watch one.
    void Script(ScriptedActionRunner::Actions steps, bool loop = false) {
        element.SetScriptActions(steps, loop);
        element.RunScript();
    }
    std::unique_ptr<ScriptedAction> Recorded(const std::string& name) {
        return std::make_unique<ScriptedActionDataAction>(
            std::make_unique<Testing::RecordingCommand>(journal, name));
    }

    std::unique_ptr<TestWorld> world;
    SecondarySteerableUnit unit;
    CircleNumberedElement record;
    ScriptedSteerableIME element{&record, &unit};
    std::vector<std::string> journal;
};

TEST_F(ScriptedActionTest, WrappedCommandsRunOnTheFirstThirdAndFifthUpdates) {
    ScriptedActionRunner::Actions steps;
    steps.push_back(Recorded("a"));
    steps.push_back(Recorded("b"));
    steps.push_back(Recorded("c"));
    Script(std::move(steps));
    // One command takes two updates: the first runs it, the second adds nothing to the journal.
    // Hence a on update 1, b on 3, c on 5, and after the sixth the script has ended.
    const std::vector<std::vector<std::string>> expected = {
        {"a"}, {"a"}, {"a", "b"}, {"a", "b"}, {"a", "b", "c"}, {"a", "b", "c"}};
    for (std::size_t update = 0; update < expected.size(); ++update) {
        Update();
        EXPECT_EQ(journal, expected[update]) << "update " << update + 1;
    }
    EXPECT_FALSE(element.GetRunner().IsRunning());
    // A script that ended and is started again reads nothing past its end.
    element.RunScript();
    Update(3);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(ScriptedActionTest, AWaitOfZeroIsDoneOnTheUpdateAfterItsStart) {
    ScriptedActionRunner::Actions steps;
    steps.push_back(std::make_unique<ScriptedWaitAction>(0.0f));
    steps.push_back(Recorded("after"));
    // Taken before the hand-over, since steps is moved from below. The runner then owns the step,
    // and the pointer holds as long as the runner keeps it.
    ScriptedAction* wait = steps[0].get();
    Script(std::move(steps));
    Update();
    EXPECT_EQ(wait->GetStatus(), ScriptedAction::Running);
    Update();
    EXPECT_EQ(wait->GetStatus(), ScriptedAction::Done);
    Update(2);
    EXPECT_EQ(journal, std::vector<std::string>{"after"});

    // A wait of a second takes its 34 steps of 0.03 s.
    ScriptedWaitAction second(1.0f);
    second.Execute();
    int updates = 0;
    // 33 steps make 0.99 s, 34 make 1.02 s. The bound of 100 ends the loop if the wait does not
    // finish.
    while (second.GetStatus() != ScriptedAction::Done && updates < 100) {
        second.Update(TestWorld::kStep);
        ++updates;
    }
    EXPECT_EQ(updates, 34);
}

TEST_F(ScriptedActionTest, ADisabledElementFreezesItsScriptAndTellsNoWaitingStep) {
    ScriptedActionRunner::Actions steps;
    steps.push_back(
        std::make_unique<ScriptedWaitForArrival>(element, world->GetGrid(), Point(3, 3)));
    steps.push_back(Recorded("arrived"));
    Script(std::move(steps));
    Update();
    ASSERT_NE(element.GetScriptedNotifier(), nullptr);
    SteerableUnit& player = world->AddUnit(1, world->CellCentre(3, 3));

    element.Disable();
    // The player already stands on the awaited cell, so it is the disabled state that keeps the
    // report from the step.
    EXPECT_FALSE(element.ShouldInteract({3, 3}, &player));
    Update(5);
    EXPECT_TRUE(journal.empty());
    EXPECT_NE(element.GetScriptedNotifier(), nullptr);

    element.Enable();
    // Without a contact effect it never interacts, yet the waiting step hears of the player.
    EXPECT_FALSE(element.ShouldInteract({3, 3}, &player));
    // The report alone ends the wait's registration, before another update runs. The updates after
    // it then finish the wait and run the next step.
    EXPECT_EQ(element.GetScriptedNotifier(), nullptr);
    Update(3);
    EXPECT_EQ(journal, std::vector<std::string>{"arrived"});
}

TEST_F(ScriptedActionTest, ANewScriptDropsTheWaitingStepOfTheOldOne) {
    ScriptedActionRunner::Actions steps;
    steps.push_back(
        std::make_unique<ScriptedWaitForArrival>(element, world->GetGrid(), Point(3, 3)));
    Script(std::move(steps));
    Update();
    ASSERT_NE(element.GetScriptedNotifier(), nullptr);
    // The old steps are destroyed with the hand-over: nothing may still tell one of them.
    ScriptedActionRunner::Actions next;
    next.push_back(Recorded("next"));
    element.SetScriptActions(next, false);
    EXPECT_EQ(element.GetScriptedNotifier(), nullptr);
    SteerableUnit& player = world->AddUnit(1, world->CellCentre(3, 3));
    // The call itself is part of the check: with a notifier left over, this player on the awaited
    // cell would be reported to a destroyed step.
    EXPECT_FALSE(element.ShouldInteract({3, 3}, &player));
}

TEST_F(ScriptedActionTest, ALoopingPathStartsAgainWithItsStepsReset) {
    ScriptedActionRunner::Actions steps;
    steps.push_back(std::make_unique<ScriptedPathedMoveAction>(
        unit.GetUnit(), std::vector<FPoint>{FPoint(160.0f, 100.0f)}));
    steps.push_back(std::make_unique<ScriptedWaitAction>(0.1f));
    ScriptedAction* path = steps[0].get();
    Script(std::move(steps), true);

    int passes = 0;
    uint8_t last = path->GetStatus();
    for (int i = 0; i < 600 && passes < 3; ++i) {
        world->Step();
        Update();
        // A pass is the change from Done back to NotStarted between two updates. The 0.1 s wait
        // behind the path takes four steps of 0.03 s, so the path is seen as Done in last before
        // the loop resets it.
        if (last == ScriptedAction::Done && path->GetStatus() == ScriptedAction::NotStarted) {
            ++passes;
        }
        last = path->GetStatus();
    }
    EXPECT_EQ(passes, 3);
    EXPECT_NEAR(unit.GetPosition().x, 160.0f, 16.0f);

    // Handing over a list with the loop flag false keeps the loop on.
    ScriptedActionRunner::Actions again;
    again.push_back(Recorded("x"));
    element.SetScriptActions(again, false);
    EXPECT_TRUE(element.GetRunner().IsLooping());
    EXPECT_TRUE(again.empty());
}

// A dialog step waits for its own number. Playing dialog 2 ends the wait for 1 just as Stop does,
// so a step does not hang on a dialog that another one replaced.
TEST_F(ScriptedActionTest, ADialogStepEndsWhenItsDialogIsNoLongerTheOnePlaying) {
    std::unordered_map<unsigned int, DialogEntry> dialogs = {{1, DialogEntry{}},
                                                             {2, DialogEntry{}}};
    DialogTracker tracker(dialogs);
    ScriptedDialogAction step(tracker, 1);
    step.Execute();
    EXPECT_TRUE(tracker.IsDialogPlaying());
    step.Update(TestWorld::kStep);
    EXPECT_EQ(step.GetStatus(), ScriptedAction::Running);
    tracker.Play(2);
    step.Update(TestWorld::kStep);
    EXPECT_EQ(step.GetStatus(), ScriptedAction::Done);

    ScriptedDialogAction ended(tracker, 1);
    ended.Execute();
    tracker.Stop();
    ended.Update(TestWorld::kStep);
    EXPECT_EQ(ended.GetStatus(), ScriptedAction::Done);

    const std::vector<uint32_t> list = {1, 2};
    ScriptedSequencedDialogAction sequence(tracker, &list);
    sequence.Execute();
    EXPECT_EQ(tracker.GetLastPlayedDialogNumber(), 1u);
    sequence.Update(TestWorld::kStep);
    // Nothing has stopped dialog 1 here: the sequenced step plays the first number of its list and
    // is done on the next update, without waiting for the dialog to end.
    EXPECT_EQ(sequence.GetStatus(), ScriptedAction::Done);
}

// An update judges the reports made since the last one and then forgets them. With 2 players
// needed, first alone and second alone leave the wait running, and both before one update end it.
TEST_F(ScriptedActionTest, AMultiArrivalWaitCountsOnlyPlayersReportedInTheSameStep) {
    SteerableUnit& first = world->AddUnit(1, world->CellCentre(4, 4));
    SteerableUnit& second = world->AddUnit(2, world->CellCentre(4, 4));
    ScriptedWaitForMultiArrival wait(element, world->GetUnits(), world->GetGrid(), Point(4, 4), 2);
    wait.Execute();
    EXPECT_EQ(element.GetScriptedNotifier(), &wait);

    // Reports from different steps never add up.
    wait.Notify(&first);
    wait.Update(TestWorld::kStep);
    wait.Notify(&second);
    wait.Update(TestWorld::kStep);
    EXPECT_EQ(wait.GetStatus(), ScriptedAction::Running);
    wait.Notify(&first);
    wait.Notify(&second);
    wait.Update(TestWorld::kStep);
    EXPECT_EQ(wait.GetStatus(), ScriptedAction::Done);
    EXPECT_EQ(element.GetScriptedNotifier(), nullptr);

    // Every player: one who leaves the game no longer counts and is no longer needed.
    ScriptedWaitForMultiArrival all(element, world->GetUnits(), world->GetGrid(), Point(4, 4),
                                    ScriptedWaitForMultiArrival::kAllPlayers);
    all.Execute();
    all.Notify(&first);
    all.Update(TestWorld::kStep);
    EXPECT_EQ(all.GetStatus(), ScriptedAction::Running);
    all.Notify(&first);
    all.Notify(&second);
    // Removed after both reports but before the update: second is then neither counted nor
    // required, so first alone completes the wait. The reference second must not be used from here
    // on.
    world->RemoveUnit(2);
    all.Update(TestWorld::kStep);
    EXPECT_EQ(all.GetStatus(), ScriptedAction::Done);
}

TEST_F(ScriptedActionTest, AContactWaitEndsWhenATrackedPlayerComesWithinReach) {
    SteerableUnit& player = world->AddUnit(1, FPoint(140.0f, 100.0f));
    ScriptedWaitForContact wait(
        element, world->GetGrid(),
        std::make_unique<SteerableProximityImpl>(world->GetUnits(), world->GetGrid()));
    wait.Execute();
    wait.Notify(&player);
    wait.Update(TestWorld::kStep);
    EXPECT_EQ(wait.GetStatus(), ScriptedAction::Running);
    // Radius 16 plus 4: 19.9 reaches, within the same cell as noted.
    player.steerable.SetPosition(FPoint(119.9f, 100.0f));
    // The player must be reported again after the move. At x = 140 it stood in column 140 / 16 =
    // 8, at 119.9 it stands in column 7, and a player outside its noted cell is no longer tracked.
    wait.Notify(&player);
    wait.Update(TestWorld::kStep);
    EXPECT_EQ(wait.GetStatus(), ScriptedAction::Done);
}

TEST_F(ScriptedActionTest, TheFactoryRefusesRecordsThatDoNotFitTheirType) {
    std::unordered_map<unsigned int, DialogEntry> dialogs;
    DialogTracker tracker(dialogs);
    Testing::RecordingEffectTrigger effects;
    PositionIMETrigger positions(effects);
    Testing::RecordingActionFactory actions;
    TrapManager traps;
    NumberedElementManager elements;
    ScriptedActionFactory factory(world->GetGrid(), traps, world->GetUnits(), tracker, elements,
                                  positions, actions);
    struct Row {
        uint32_t type;
        const char* message;
    };
    const Row rows[] = {{4, "not action data"},         {14, "not numbers data"},
                        {15, "not numbers data"},       {33, "not action data"},
                        {35, "not action data"},        {36, "not wait action data"},
                        {38, "not number action data"}, {48, "not mutli arrival action data"}};
    for (const Row& row : rows) {
        // A plain ActionData carries the type number but none of the fields that type needs, so
        // the factory has to look at the record's class and not just at its number. The whole
        // message is compared.
        ActionData plain(row.type);
        EXPECT_EQ(Testing::ErrorText([&] { factory.Create(&plain, &element); }), row.message)
            << row.type;
    }
    ActionData contact(34);
    EXPECT_NE(dynamic_cast<ScriptedWaitForContact*>(factory.Create(&contact, &element).get()),
              nullptr);
    ActionData forever(41);
    EXPECT_NE(dynamic_cast<ScriptedWaitForever*>(factory.Create(&forever, &element).get()),
              nullptr);

    // Waypoints from the file must be finite.
    PositionsActionData<FPoint> path(
        33, {FPoint(1.0f, 2.0f), FPoint(std::numeric_limits<float>::quiet_NaN(), 0.0f)});
    // The first waypoint is finite and the second is not, so the check has to reach past the front
    // of the list.
    EXPECT_EQ(Testing::ErrorText([&] { factory.Create(&path, &element); }),
              "scripted waypoint is not finite");

    // The dialog lists are picked from while the script runs: an empty one is refused at once.
    for (uint32_t type : {14u, 15u}) {
        NumbersActionData empty(type, {});
        EXPECT_EQ(Testing::ErrorText([&] { factory.Create(&empty, &element); }),
                  "empty dialog number list");
    }

    // An arrival wait registers the element on its cells.
    PositionsActionData<Point> arrival(35, {Point(2, 2), Point(3, 2)});
    // The returned step is dropped at once, yet the registration stays in positions. Looking up
    // the second cell shows that more than the front of the list is entered.
    factory.Create(&arrival, &element);
    EXPECT_EQ(positions.GetElements({3, 2}), std::vector<InteractiveMapElement*>{&element});
}

} // namespace
} // namespace Zaro
