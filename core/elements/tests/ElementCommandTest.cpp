/*
 * Checks the commands that the action factory makes from action records, run against a door, a
 * lever and a multi lever found by number. A test hands an action to the fixture, which creates
 * the command and executes it at once; the effect is then read from the element or from the
 * journal written by the levers' commands. Further tests cover records of the wrong class, which
 * fail on creation, and the events that follow from a pulled lever's own actions. The elements
 * must be entered in the world's manager before a command that names them is run.
 */
#include "core/elements/actions/ElementCommands.h"
#include "core/elements/doors/Door.h"
#include "core/elements/levers/Lever.h"
#include "core/elements/levers/LeverEffect.h"
#include "core/elements/levers/LeverEffectResult.h"
#include "core/elements/levers/MultiLever.h"
#include "core/elements/levers/MultiLeverEffect.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/SwitchElement.h"
#include "foundation/commands/CommandExecutor.h"
#include "foundation/utilities/tests/LogCapture.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/elements/EventRecords.h"
#include "testsupport/elements/RecordingCommand.h"
#include "testsupport/elements/TrapRecords.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using Testing::MakeActions;
using Testing::NumberAction;
using Strings = std::vector<std::string>;

// Door 1, lever 2 and multi lever 3 (sub-switches 7 and 8), entered by number as the element
// factory enters them; the levers' commands write into the journal.
class ElementCommandFixture : public ::testing::Test {
protected:
    // The order matters for the plain lever: the effect's address is kept before ownership moves
    // into the lever, and the link back is set once the lever exists. The multi lever's effect
    // needs no such link, as it carries the manager and number 3.
    ElementCommandFixture() : world(Testing::CellMap(16, 16).BuildBytes()) {
        doorRecord.elementNumber = 1;
        door = std::make_unique<Door>(&doorRecord, world.GetWorld().GetGrid(),
                                      world.GetWorld().GetBlockables());
        world.GetElements().Add(door.get(), 1);

        leverRecord.elementNumber = 2;
        auto effect =
            std::make_unique<LeverEffect>(Testing::RecordingCommands(journal, {"lever on"}),
                                          Testing::RecordingCommands(journal, {"lever off"}));
        LeverEffect* leverEffect = effect.get();
        lever =
            std::make_unique<Lever>(&leverRecord, std::move(effect), world.GetWorld().GetGrid());
        leverEffect->SetLever(lever.get());
        world.GetElements().Add(lever.get(), 2);

        multiRecord.elementNumber = 3;
        multiRecord.leverNumbers = {7, 8};
        multi = std::make_unique<MultiLever>(
            &multiRecord,
            std::make_unique<MultiLeverEffect>(
                Testing::RecordingCommands(journal, {"set complete"}),
                Testing::RecordingCommands(journal, {"set broken"}), world.GetElements(), 3),
            world.GetWorld().GetGrid());
        // The multi lever itself starts turned on, so the tests below have just the sub-switches
        // left to change.
        multi->TurnOn();
        world.GetElements().Add(multi.get(), 3);
    }

    // The factory returns a raw pointer; wrapping it here frees the command after its single run.
    // The action stays alive until Run returns, so the command may refer to it while executing.
    void Run(std::unique_ptr<ActionData> action) {
        std::unique_ptr<Zavediduver::Command>(world.GetActionFactory().DoCreate(action.get(), 0))
            ->Execute();
    }

    // Members are destroyed in reverse order. The elements go before the records they were built
    // from, and before the journal and the world that their commands and effects refer to, so keep
    // this order when adding members.
    Testing::ElementWorld world;
    Strings journal;
    DoorElement doorRecord;
    std::unique_ptr<Door> door;
    SwitchElement leverRecord;
    std::unique_ptr<Lever> lever;
    MultiSwitchElement multiRecord;
    std::unique_ptr<MultiLever> multi;
};

TEST_F(ElementCommandFixture, DoorsOpenCloseAndToggle) {
    struct Row {
        uint32_t type;
        bool opened;
    };
    // The rows run in sequence on one door, so each depends on the state left by the row before.
    // Type 10 opens, also when repeated, 11 closes, and 28 toggles: from closed to open, then
    // back.
    const Row rows[] = {{10, true}, {10, true}, {11, false}, {28, true}, {28, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        Run(NumberAction(row.type, 1));
        EXPECT_EQ(door->IsOpened(), row.opened);
    }
    // Number 2 is entered, but as a lever, so the lookup succeeds and the type check fails. Number
    // 99 fails in the lookup itself.
    EXPECT_EQ(Testing::ErrorText([&] { Run(NumberAction(10, 2)); }),
              "numbered element is of wrong type");
    EXPECT_EQ(Testing::ErrorText([&] { Run(NumberAction(11, 99)); }), "No such element number");
}

// Switching off a lever that is already off, or on one that is already on, is silent. Of the four
// actions two change the lever, and these two fill the journal.
TEST_F(ElementCommandFixture, ASwitchActionRunsTheLeversCommandsOnlyWhenItTurnsIt) {
    Run(NumberAction(13, 2));
    EXPECT_TRUE(journal.empty());
    Run(NumberAction(12, 2));
    EXPECT_TRUE(lever->IsOn());
    Run(NumberAction(12, 2));
    Run(NumberAction(13, 2));
    EXPECT_FALSE(lever->IsOn());
    EXPECT_EQ(journal, (Strings{"lever on", "lever off"}));
}

// Sub-switch 7 alone leaves the set incomplete and nothing runs. Adding 8 completes it, adding 8
// again changes nothing, and taking 7 away breaks it, which runs the other commands once.
TEST_F(ElementCommandFixture, AMultiSwitchActionRunsTheSetsCommandsWhenItCompletesOrBreaksIt) {
    // The target is fixed to multi lever 3; the caller chooses the action type, 17 for on and 18
    // for off, and the sub-switch.
    auto set = [this](uint32_t type, uint32_t subSwitch) {
        Run(std::make_unique<TwoNumbersActionData>(type, 3, subSwitch));
    };
    set(17, 7);
    EXPECT_TRUE(journal.empty());
    set(17, 8);
    EXPECT_EQ(journal, Strings{"set complete"});
    set(17, 8);
    EXPECT_EQ(journal, Strings{"set complete"});
    set(18, 7);
    EXPECT_EQ(journal, (Strings{"set complete", "set broken"}));
}

TEST_F(ElementCommandFixture, AMultiSwitchWithAnotherEffectIsLogged) {
    MultiSwitchElement record;
    record.elementNumber = 4;
    record.leverNumbers = {7};
    // Built without an effect, so there is no multi lever effect whose commands the actions could
    // run.
    MultiLever plain(&record, nullptr, world.GetWorld().GetGrid());
    plain.TurnOn();
    world.GetElements().Add(&plain, 4);
    Zavediduver::LogCapture log(Zavediduver::Logger::WARN);
    Run(std::make_unique<TwoNumbersActionData>(17, 4, 7));
    Run(std::make_unique<TwoNumbersActionData>(18, 4, 7));
    // Both actions return normally and leave one warning each, in the order they were run; a
    // missing effect does not raise an error as a wrong number does.
    EXPECT_EQ(
        log.Messages(),
        (Strings{"WARN: multi switch ON cannot be applied when effect is not multilevereffect",
                 "WARN: multi switch OFF cannot be applied when effect is not multilevereffect"}));
}

// Each action carries a valid type number but is a plain ActionData, without the fields that the
// type needs. The refusal comes from DoCreate, before there is a command to execute.
TEST_F(ElementCommandFixture, ElementTypesRefuseOtherRecordClasses) {
    struct Row {
        uint32_t type;
        const char* message;
    };
    const Row rows[] = {{10, "not trap number data"}, {11, "not trap number data"},
                        {28, "not trap number data"}, {12, "not numbers data"},
                        {13, "not numbers data"},     {17, "not numbers data"},
                        {18, "not numbers data"},     {39, "not two number action data"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        ActionData plain(row.type);
        EXPECT_EQ(Testing::ErrorText([&] { world.GetActionFactory().DoCreate(&plain, 0); }),
                  row.message);
    }
}

// The result passed to Update says whether a pull was applied, and the lever's current state
// decides which of its action lists counts. The trigger counts left in the manager show which
// event was reached.
TEST_F(ElementCommandFixture, APulledLeverFiresTheEventsBoundToItsActions) {
    // Turning the lever on enables trap 5, off disables it: the kind-6 and kind-7 events of
    // trap 5 follow, each once.
    leverRecord.onActions = MakeActions(NumberAction(0, 5));
    leverRecord.offActions = MakeActions(NumberAction(1, 5));
    std::vector<std::unique_ptr<MapEventData>> events;
    events.push_back(
        Testing::MakeEvent(1, Testing::NumberTrigger(6, 5, 5), MakeActions(NumberAction(4, 1))));
    events.push_back(
        Testing::MakeEvent(2, Testing::NumberTrigger(7, 5, 5), MakeActions(NumberAction(4, 2))));
    MapEventManager manager(events);
    manager.MapMapEventDatum();
    Halvo::CommandManager commands;
    BindableEventTrigger bindable(manager, world.GetActionFactory(), commands);
    for (const auto& event : events) {
        bindable.AddEvent(event.get());
    }
    // The lever is turned before Update is called, as an effect would have done. Both applied
    // results are built alike, so the state of the lever is what tells on from off.
    lever->TurnOn();
    LeverEffectResult pulledOn(nullptr, EffectResult::Applied::Yes, lever.get());
    bindable.Update(&pulledOn, lever.get());
    // Event 1 has used one of its five triggers, while event 2 is untouched until the lever is
    // turned off.
    EXPECT_EQ(manager.GetTriggerCountLeft(1), 4u);
    EXPECT_EQ(manager.GetTriggerCountLeft(2), 5u);
    lever->TurnOff();
    LeverEffectResult pulledOff(nullptr, EffectResult::Applied::Yes, lever.get());
    bindable.Update(&pulledOff, lever.get());
    EXPECT_EQ(manager.GetTriggerCountLeft(1), 4u);
    EXPECT_EQ(manager.GetTriggerCountLeft(2), 4u);
    // The lever is still off, so an applied result would have taken event 2 from 4 to 3. The
    // unapplied one leaves it at 4.
    LeverEffectResult notPulled(nullptr, EffectResult::Applied::No, lever.get());
    bindable.Update(&notPulled, lever.get());
    EXPECT_EQ(manager.GetTriggerCountLeft(2), 4u);
}

} // namespace
} // namespace Zaro
