/*
 * Tests the path from an action record to its effect: the action factory turns a record into a
 * command by its type number, and Execute changes traps, dialogs, events, elements or units. Most
 * tests build a small map, load it into an ElementWorld, run one or more commands and then look at
 * the world and at the captured log. DoCreate hands over a raw pointer for a single record, which
 * the tests wrap in a unique_ptr at once. Building and executing are checked apart, because a
 * wrong record fails in the first and an unknown number in the second.
 */
#include "core/elements/actions/DialogCommands.h"
#include "core/elements/actions/ElementCommands.h"
#include "core/elements/actions/EventCommands.h"
#include "core/elements/actions/NumberedElementCommands.h"
#include "core/elements/actions/TrapCommands.h"
#include "core/elements/actions/UnitCommands.h"
#include "core/elements/levers/LeverEffect.h"
#include "core/elements/states/InteractiveMapElementState.h"
#include "core/elements/traps/Trap.h"
#include "core/level/elements/RaceModeElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/units/ActionFactoryEffect.h"
#include "core/units/Seek.h"
#include "core/units/SpeedUpModifier.h"
#include "foundation/utilities/tests/LogCapture.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/elements/EventRecords.h"
#include "testsupport/elements/TrapRecords.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <typeindex>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::Point;
using Testing::CellMap;
using Testing::ElementWorld;
using Testing::MakeActions;
using Testing::MakeEvent;
using Testing::NumberAction;
using Testing::NumbersAction;
using Testing::NumberTrigger;
using Testing::PositionTrigger;
using Strings = std::vector<std::string>;

// Traps 3, 4 and 5, dialogs 2 and 5, two players.
MapBuilder ActionMap() {
    MapBuilder map = CellMap(16, 16);
    for (uint32_t number = 3; number <= 5; ++number) {
        // The trap number is also its column, so trap 3 lies at cell (3, 1) and trap 5 at (5, 1).
        map.AddTrap(Testing::MakeTrapRecord(10003, number, {static_cast<int16_t>(number), 1},
                                            {0.0f, 0.2f, 0.2f}));
    }
    map.AddDialog(DialogEntry("two", "", 2, {}));
    map.AddDialog(DialogEntry("five", "", 5, {}));
    return map;
}

std::unique_ptr<ElementWorld> MakeWorld(MapBuilder map = ActionMap()) {
    // The map goes through its byte form, so the world loads it as it would load a stored map. The
    // default argument is evaluated on each call, which gives each caller a fresh map. Clients 1
    // and 2 start at cells (8, 8) and (9, 9); later tests depend on these places.
    auto world = std::make_unique<ElementWorld>(map.BuildBytes());
    world->AddUnit(1, world->GetWorld().CellCentre(8, 8));
    world->AddUnit(2, world->GetWorld().CellCentre(9, 9));
    return world;
}

using RecordMaker = std::function<std::unique_ptr<ActionData>(uint32_t type)>;

// Each maker takes the type number and returns a new record with a fixed payload, so that a table
// row can pair a type with a right or a wrong class of record. The number 3 exists as a trap but
// not as a dialog or a numbered element.
RecordMaker Number() {
    return [](uint32_t type) { return NumberAction(type, 3); };
}
RecordMaker Numbers() {
    return [](uint32_t type) { return NumbersAction(type, {3, 4}); };
}
RecordMaker Move() {
    return [](uint32_t type) { return std::make_unique<MoveSteerableData>(type, 0, Point(2, 2)); };
}
RecordMaker Timer() {
    // The nested action is type 4 with number 2, which plays dialog 2 after the delay.
    return [](uint32_t type) {
        return std::make_unique<TimerActionData>(type, 1.0f, NumberAction(4, 2));
    };
}
RecordMaker TwoNumbers() {
    return [](uint32_t type) { return std::make_unique<TwoNumbersActionData>(type, 3, 4); };
}
RecordMaker Plain() {
    return [](uint32_t type) { return std::make_unique<ActionData>(type); };
}

// Building a command does not look its target up: type 4 succeeds here with dialog 3, which the
// map lacks. Only the class of the result is checked, and nothing is executed.
TEST(ActionFactoryTest, EveryTypeBuildsItsCommandOrIsRefused) {
    auto world = MakeWorld();
    struct Row {
        uint32_t type;
        RecordMaker record;
        std::type_index command;
    };
    // Some types share a command class and differ in the record they take. Types 19 and 21 both
    // give EnableEventCommand, the first from one number and the second from a list; 24 and 46 do
    // the same for numbered elements.
    const Row rows[] = {
        {0, Number(), typeid(EnableTrapCommand)},
        {1, Number(), typeid(DisableTrapCommand)},
        {2, Move(), typeid(MoveSteerableCommand)},
        {4, Number(), typeid(PlayDialogCommand)},
        {5, Number(), typeid(StopDialogCommand)},
        {6, Number(), typeid(PlayWaitedDialogCommand)},
        {7, Number(), typeid(StopWaitedDialogCommand)},
        {8, Number(), typeid(HideTrapCommand)},
        {9, Number(), typeid(ShowTrapCommand)},
        {14, Numbers(), typeid(PlaySequencedDialogCommand)},
        {15, Numbers(), typeid(PlayRandomDialogCommand)},
        {16, Timer(), typeid(TimerActionCommand)},
        {19, Number(), typeid(EnableEventCommand)},
        {20, Number(), typeid(DisableEventCommand)},
        {21, Numbers(), typeid(EnableEventCommand)},
        {22, Numbers(), typeid(DisableEventCommand)},
        {23, Move(), typeid(SetSpawnPointCommand)},
        {24, Number(), typeid(EnableNumberedElementCommand)},
        {25, Number(), typeid(DisableNumberedElementCommand)},
        {26, Number(), typeid(ShowNumberedElementCommand)},
        {27, Number(), typeid(HideNumberedElementCommand)},
        {29, Number(), typeid(ToggleTrapVisibilityCommand)},
        {30, Number(), typeid(ToggleTrapEnableCommand)},
        {31, Numbers(), typeid(EnableTrapsCommand)},
        {32, Numbers(), typeid(DisableTrapsCommand)},
        {37, Plain(), typeid(ExitLevelCommand)},
        {40, TwoNumbers(), typeid(SetFollowHitTrapStateCommand)},
        {43, Plain(), typeid(DisableAllSteeringCommand)},
        {44, Plain(), typeid(EnableAllSteeringCommand)},
        {46, Numbers(), typeid(EnableNumberedElementCommand)},
        {47, Numbers(), typeid(DisableNumberedElementCommand)},
        {49, Numbers(), typeid(ToggleTrapsEnableCommand)},
        {10, Number(), typeid(DoorOpenCommand)},
        {11, Number(), typeid(DoorCloseCommand)},
        {12, Number(), typeid(TurnOnSwitchCommand)},
        {13, Number(), typeid(TurnOffSwitchCommand)},
        {17, TwoNumbers(), typeid(MultiSwitchCommand)},
        {18, TwoNumbers(), typeid(MultiSwitchCommand)},
        {28, Number(), typeid(ToggleDoorCommand)},
        {39, TwoNumbers(), typeid(SetSecondarySteerableGenericStateCommand)},
        {42, Number(), typeid(NextActionScriptedSteerableCommand)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const auto record = row.record(row.type);
        const std::unique_ptr<Zavediduver::Command> command(
            world->GetActionFactory().DoCreate(record.get(), 1));
        ASSERT_NE(command, nullptr);
        // Through a reference to a polymorphic base, typeid gives the class of the object itself,
        // not Command.
        const Zavediduver::Command& built = *command;
        EXPECT_EQ(std::type_index(typeid(built)), row.command);
    }
    // These numbers lie in the gaps of the table above and past its end; the last is the largest
    // uint32_t. The record is a valid one-number record, so the error concerns the type alone.
    for (uint32_t type : {3u, 33u, 34u, 35u, 36u, 38u, 41u, 45u, 48u, 50u, 4294967295u}) {
        SCOPED_TRACE(type);
        const auto record = NumberAction(type, 3);
        EXPECT_EQ(Testing::ErrorText([&] { world->GetActionFactory().DoCreate(record.get(), 1); }),
                  "invalid commandID");
    }
    // The follow-hit state takes two numbers; a record of another class is refused.
    const auto oneNumber = NumberAction(40, 3);
    EXPECT_EQ(Testing::ErrorText([&] { world->GetActionFactory().DoCreate(oneNumber.get(), 1); }),
              "not follow hit trap state data");
}

// Each row gives a known type a record of a class that its builder does not take, so the refusal
// must come from the check of the record and not from the type number.
TEST(ActionFactoryTest, ABuilderRefusesARecordOfTheWrongClass) {
    auto world = MakeWorld();
    struct Row {
        uint32_t type;
        RecordMaker record;
        const char* message;
    };
    // The texts are compared whole and are not unique to a type. Types 19 and 21 answer alike
    // although one wants a number and the other a list, and the door types 10, 11 and 28 answer
    // with the trap text.
    const Row rows[] = {
        {0, Plain(), "not trap number data"},     {1, Numbers(), "not trap number data"},
        {2, Number(), "not move data"},           {4, Plain(), "not dialog number data"},
        {7, Numbers(), "not dialog number data"}, {8, Plain(), "not trap number data"},
        {9, Plain(), "not trap number data"},     {14, Number(), "not numbers data"},
        {15, Plain(), "not numbers data"},        {16, Number(), "not timer action data"},
        {19, Numbers(), "not numbers data"},      {21, Number(), "not numbers data"},
        {23, Number(), "not move data"},          {24, Plain(), "not numbers data"},
        {29, Plain(), "not trap number data"},    {30, Numbers(), "not trap number data"},
        {31, Number(), "not numbers data"},       {32, Plain(), "not numbers data"},
        {46, Number(), "not numbers data"},       {49, Number(), "not trap numbers data"},
        {10, Plain(), "not trap number data"},    {11, Numbers(), "not trap number data"},
        {12, Plain(), "not numbers data"},        {13, Numbers(), "not numbers data"},
        {17, Number(), "not numbers data"},       {18, Plain(), "not numbers data"},
        {28, Plain(), "not trap number data"},    {39, Number(), "not two number action data"},
        {42, Plain(), "not number data"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const auto record = row.record(row.type);
        EXPECT_EQ(Testing::ErrorText([&] { world->GetActionFactory().DoCreate(record.get(), 1); }),
                  row.message);
    }
}

TEST(ActionFactoryTest, AListIsAllOrNothing) {
    auto world = MakeWorld();
    // The first action is valid by itself and type 45 is not. The call must throw instead of
    // returning the one command it could build.
    ActionList actions = MakeActions(NumberAction(0, 3), NumberAction(45, 0));
    EXPECT_EQ(Testing::ErrorText([&] { world->GetActionFactory().DoCreate(actions, 1); }),
              "invalid commandID");
}

TEST(ActionFactoryTest, TimerActionsNeedTheTimerTrigger) {
    auto world = MakeWorld();
    // This factory has the same parts as the world's own, except for a null in place of the timer
    // trigger.
    ActionFactoryImpl alone(world->GetEvents(), world->GetTraps(), world->GetWorld().GetUnits(),
                            world->GetDialogs(), world->GetElements(),
                            world->GetWorld().GetCheckpoints(), nullptr);
    // The first call gives the maker, the second makes a record of type 16 with it.
    const auto record = Timer()(16);
    EXPECT_EQ(Testing::ErrorText([&] { alone.DoCreate(record.get(), 0); }),
              "no timereven trigger, revisit this dependency in the future");
}

// Fires an event's actions as a trigger does and returns the queued commands' classes.
std::vector<std::type_index> FireAndQueue(ElementWorld& world, uint32_t event,
                                          unsigned int clientId = 0) {
    // The event goes to the helper directly, so its trigger condition does not have to be met in
    // the world.
    world.GetTriggers().GetEventCommandHelper().MapEventDataToCommandEx(
        world.GetEvents().GetMapEventData(event), clientId);
    std::vector<std::type_index> queued;
    Halvo::CommandManager& commands = world.GetCommands();
    // The top command stays in place until it is archived, so the loop advances only through the
    // archiving at its end. Commands that are added while others execute are picked up too, as the
    // top is asked for again on every pass.
    for (auto* command = commands.GetTopLocalCommand(); command != nullptr;
         command = commands.GetTopLocalCommand()) {
        // The class is noted before the command is archived; after that the pointer is not used
        // again.
        queued.emplace_back(typeid(*command));
        command->Execute();
        commands.ArchiveTopLocalCommand();
    }
    return queued;
}

// Event 1 enables trap 3 and plays dialog 2. Event 3 is bound to trap 3 and shows trap 5; event 2
// is bound to dialog 2 and hides trap 4. The expected queue holds event 1's own two commands first
// and then the bound ones in the order of the actions that set them off: Show for the trap, Hide
// for the dialog.
TEST(EventCommandHelperTest, AnEventQueuesItsCommandsThenThoseOfTheEventsBoundToThem) {
    MapBuilder map = ActionMap();
    map.AddMapEvent(MakeEvent(1, Testing::MakeTrigger(1, 1),
                              MakeActions(NumberAction(0, 3), NumberAction(4, 2))));
    map.AddMapEvent(
        MakeEvent(2, NumberTrigger(8, 2, 1), MakeActions(NumberAction(8, 4)), /*enabled=*/0));
    map.AddMapEvent(MakeEvent(3, NumberTrigger(6, 3, 1), MakeActions(NumberAction(9, 5))));
    // Event 2 was added as disabled, and its command is expected in the queue all the same: an
    // event reached through a binding differs here from one fired directly, as the next test
    // shows.
    auto world = MakeWorld(std::move(map));
    EXPECT_EQ(FireAndQueue(*world, 1),
              (std::vector<std::type_index>{typeid(EnableTrapCommand), typeid(PlayDialogCommand),
                                            typeid(ShowTrapCommand), typeid(HideTrapCommand)}));
    // The queue was also executed, so the effects can be checked: trap 3 is on, dialog 2 was
    // played and trap 4 is hidden.
    EXPECT_TRUE(world->TrapByNumber(3).IsEnabled());
    EXPECT_EQ(world->GetDialogs().GetLastPlayedDialogNumber(), 2u);
    EXPECT_EQ(world->TrapByNumber(4).GetState()->hidden, 1);
    // The start event is used up by its one firing.
    EXPECT_EQ(world->GetEvents().GetTriggerCountLeft(1), 0u);
}

TEST(EventCommandHelperTest, ADisabledEventQueuesNothingAndKeepsItsCount) {
    MapBuilder map = ActionMap();
    map.AddMapEvent(MakeEvent(1, PositionTrigger({2, 2}, 2), MakeActions(NumberAction(0, 3)), 0));
    auto world = MakeWorld(std::move(map));
    // Both ways into the helper are tried, this one and the Ex form inside FireAndQueue. Neither
    // may use up one of the event's two firings.
    EXPECT_FALSE(world->GetTriggers().GetEventCommandHelper().MapEventDataToCommand(
        world->GetEvents().GetMapEventData(1)));
    EXPECT_TRUE(FireAndQueue(*world, 1).empty());
    EXPECT_EQ(world->GetEvents().GetTriggerCountLeft(1), 2u);
}

// The unknown number 99 stands between two known ones, so trap 5 shows whether a list went on
// after it. Trap 3 is in no list and must keep its state.
TEST(TrapCommandTest, ListsStopAtTheFirstUnknownTrapButTogglesSkipIt) {
    struct Row {
        const char* name;
        std::unique_ptr<ActionData> action;
        // Traps 3, 4 and 5 before and after.
        bool before[3];
        bool after[3];
        Strings log;
    };
    // In the first row traps 4 and 5 start enabled. Trap 4 is switched off, 99 logs the warning
    // and ends the run, and trap 5 stays on. In the toggle row trap 4 goes off and trap 5 goes on,
    // with an empty log.
    Row rows[] = {
        {"disabling [4, 99, 5] disables 4 and stops at 99",
         NumbersAction(32, {4, 99, 5}),
         {false, true, true},
         {false, false, true},
         {"WARN: Attempting to disable trap 99that doesn't exist"}},
        {"enabling [4, 99, 5] enables 4 and stops at 99",
         NumbersAction(31, {4, 99, 5}),
         {false, false, false},
         {false, true, false},
         {"WARN: Attempting to enable trap 99that doesn't exist"}},
        {"toggling [4, 99, 5] toggles 4 and 5 and says nothing",
         NumbersAction(49, {4, 99, 5}),
         {false, true, false},
         {false, false, true},
         {}},
        {"disabling a trap that does not exist",
         NumberAction(1, 99),
         {false, true, true},
         {false, true, true},
         {"WARN: Attempting to disable trap 99that doesn't exist"}},
        {"hiding a trap that does not exist",
         NumberAction(8, 99),
         {false, true, true},
         {false, true, true},
         {"WARN: Attempting to hide trap 99that doesn't exist"}},
        {"toggling the visibility of a trap that does not exist",
         NumberAction(29, 99),
         {false, true, true},
         {false, true, true},
         {"WARN: Attempting to toggle trap visibility99that doesn't exist"}},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new world for each row, as the commands change the traps.
        auto world = MakeWorld();
        for (uint32_t number = 3; number <= 5; ++number) {
            // The arrays start at trap 3, hence the shift by 3.
            if (row.before[number - 3]) {
                world->TrapByNumber(number).Enable();
            }
        }
        // The capture starts after the world is built and the traps are set, so the log holds what
        // the command itself says. The messages are compared whole, spacing included.
        Zavediduver::LogCapture log(Zavediduver::Logger::WARN);
        std::unique_ptr<Zavediduver::Command>(
            world->GetActionFactory().DoCreate(row.action.get(), 0))
            ->Execute();
        for (uint32_t number = 3; number <= 5; ++number) {
            EXPECT_EQ(world->TrapByNumber(number).IsEnabled(), row.after[number - 3]) << number;
        }
        EXPECT_EQ(log.Messages(), row.log);
    }
}

TEST(TrapCommandTest, SingleTrapCommandsReachGroupsToo) {
    MapBuilder map = ActionMap();
    auto member = Testing::MakeTrapRecord(10003, 6, {6, 1}, {0.0f, 0.2f, 0.2f});
    // Membership is stated on both sides: the trap names group 9, and the group record lists trap
    // 6. The map has no trap 9, so the number 9 in the actions can only mean the group.
    member->groupNumber = 9;
    map.AddTrap(std::move(member));
    map.AddGroupedTrap(Testing::MakeGroupRecord(9, {6}));
    auto world = MakeWorld(std::move(map));
    struct Row {
        uint32_t type;
        bool enabled;
        uint8_t hidden;
    };
    // The rows run in order on one world and each builds on the last: enable, toggle visibility to
    // hidden, toggle to disabled, show, toggle to enabled. Moving or removing a row changes what
    // the later ones must expect.
    const Row rows[] = {{0, true, 0}, {29, true, 1}, {30, false, 1}, {9, false, 0}, {30, true, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const auto action = NumberAction(row.type, 9);
        std::unique_ptr<Zavediduver::Command>(world->GetActionFactory().DoCreate(action.get(), 0))
            ->Execute();
        EXPECT_EQ(world->TrapByNumber(6).IsEnabled(), row.enabled);
        EXPECT_EQ(world->TrapByNumber(6).GetState()->hidden, row.hidden);
    }
}

// The second field of the record is an index among the units, not a client id: index 1 is client
// 2, and index 0 is client 1.
TEST(UnitCommandTest, UnitsAreMovedStoppedAndGivenSpawnCellsByIndex) {
    auto world = MakeWorld();
    Zavediduver::LogCapture log(Zavediduver::Logger::WARN);
    // The target of a move is in map units, so (40, 56) is the centre of cell (2, 3) with cells of
    // 16: 2 * 16 + 8 and 3 * 16 + 8. The spawn point further down is given as a cell instead.
    const auto move = std::make_unique<MoveSteerableData>(2, 1, Point(40, 56));
    std::unique_ptr<Zavediduver::Command>(world->GetActionFactory().DoCreate(move.get(), 0))
        ->Execute();
    EXPECT_EQ(world->GetWorld().GetUnits().GetUnit(2).steerable.GetPosition(),
              GeometryLib::FPoint(40.0f, 56.0f));
    // With two units there is no index 7. The command must log a warning and leave it at that,
    // without throwing.
    const auto nobody = std::make_unique<MoveSteerableData>(2, 7, Point(40, 56));
    std::unique_ptr<Zavediduver::Command>(world->GetActionFactory().DoCreate(nobody.get(), 0))
        ->Execute();
    const auto spawn = std::make_unique<MoveSteerableData>(23, 0, Point(3, 3));
    std::unique_ptr<Zavediduver::Command>(world->GetActionFactory().DoCreate(spawn.get(), 0))
        ->Execute();
    EXPECT_EQ(world->GetWorld().GetCheckpoints().GetDefaultSpawnPoint(
                  &world->GetWorld().GetUnits().GetUnit(1)),
              Point(3, 3));
    EXPECT_EQ(log.Messages(), Strings{"WARN: Attempting to move non existant steerable index 7"});
}

// The same event is run with both settings of the exit rule. Unit 2 reaches the exit in both; unit
// 1 leaves with it only when players exit together.
TEST(UnitCommandTest, AnExitReachedByOnePlayerTakesOneOrAll) {
    for (bool together : {false, true}) {
        SCOPED_TRACE(together);
        MapBuilder map = ActionMap();
        // MakeWorld puts unit 2 on cell (9, 9), so the first step fires this event. It is created
        // with a count of 1, yet the count expected after the firing is 4294967294, one below the
        // largest uint32_t.
        map.AddMapEvent(MakeEvent(1, PositionTrigger({9, 9}, 1), MakeActions(NumberAction(37, 0))));
        auto world = MakeWorld(std::move(map));
        // This has to be set before the step, in which the exit runs.
        world->SetExitTogether(together);
        world->Step();
        auto& units = world->GetWorld().GetUnits();
        EXPECT_EQ(units.GetUnit(2).steerable.GetStateManager().GetOvertakeState(),
                  PlayerState::Exit);
        EXPECT_EQ(units.GetUnit(1).steerable.GetStateManager().GetOvertakeState(),
                  together ? PlayerState::Exit : PlayerState::None);
        // An exit event never runs out.
        EXPECT_EQ(world->GetEvents().GetTriggerCountLeft(1), 4294967294u);
    }
}

// In a game of several players, an exit run by a lever, a race's finish or a scripted unit's
// contact takes the player whose unit ran it, not client 0 (the host); an exit nothing ran
// for a unit still takes client 0.
TEST(UnitCommandTest, AnExitTakesThePlayerWhoseUnitRanIt) {
    const Point cell{9, 9};
    auto lever = std::make_unique<SwitchElement>();
    lever->mapElementID = 20006;
    lever->elementNumber = 7;
    // Levers are placed in map units: 9 * 16 + 8 = 152 on both axes is the centre of cell (9, 9),
    // where the test puts unit 1.
    lever->position = {9 * 16 + 8, 9 * 16 + 8};
    lever->onActions = MakeActions(NumberAction(37, 0));
    auto race = std::make_unique<RaceModeElement>();
    race->mapElementID = 50003;
    race->elementNumber = 8;
    race->startGrids = {{1, 1}};
    // The finish is the same cell as the lever's, so both rows can use the same unit positions.
    race->finishGrids = {cell};
    race->finishActions = MakeActions(NumberAction(37, 0));
    struct Row {
        const char* name;
        Zavediduver::Serializable* record;
    };
    // The common base class lets one loop handle a lever and a race. The array owns each record
    // until the loop moves it into a map, so a record can be used for one pass only.
    std::unique_ptr<Zavediduver::Serializable> records[] = {std::move(lever), std::move(race)};
    const Row rows[] = {{"a lever", records[0].get()}, {"a race's finish", records[1].get()}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        MapBuilder map = CellMap(16, 16);
        map.AddMapElement(std::move(records[i]));
        ElementWorld world(map.BuildBytes());
        // Client 0 stands far from the cell and must stay in the game; if the exit fell back to
        // client 0, this unit would show it.
        world.AddUnit(0, world.GetWorld().CellCentre(2, 2));
        world.AddUnit(1, world.GetWorld().CellCentre(cell.x, cell.y));
        world.Step();
        auto& units = world.GetWorld().GetUnits();
        EXPECT_EQ(units.GetUnit(1).steerable.GetStateManager().GetOvertakeState(),
                  PlayerState::Exit);
        EXPECT_EQ(units.GetUnit(0).steerable.GetStateManager().GetOvertakeState(),
                  PlayerState::None);
    }

    ElementWorld world(CellMap(16, 16).BuildBytes());
    world.AddUnit(0, world.GetWorld().CellCentre(2, 2));
    SteerableUnit& toucher = world.AddUnit(1, world.GetWorld().CellCentre(4, 4));
    ActionList contact = MakeActions(NumberAction(37, 0));
    // The effect is applied directly to unit 1, with no scripted unit in the world. The unit
    // passed to Apply decides who exits, not its place on the map.
    ActionFactoryEffect(world.GetActionFactory(), contact).Apply(&toucher);
    auto& units = world.GetWorld().GetUnits();
    EXPECT_EQ(toucher.steerable.GetStateManager().GetOvertakeState(), PlayerState::Exit)
        << "a scripted unit's contact";
    // This also sets up the last check: client 0 has not left yet, so its exit below can come only
    // from the lever's commands.
    EXPECT_EQ(units.GetUnit(0).steerable.GetStateManager().GetOvertakeState(), PlayerState::None);

    // A lever's commands run by an action, with no unit on the lever.
    LeverEffect effect(CreateOwnedCommands(world.GetActionFactory(), contact, 0), {});
    // The commands were created for client 0 and no unit is given here, so client 0 is the one
    // that exits.
    effect.ExecuteOnCommands();
    EXPECT_EQ(units.GetUnit(0).steerable.GetStateManager().GetOvertakeState(), PlayerState::Exit);
}

// Type 6 plays a dialog and holds the units, type 7 ends that, and type 5 is the plain stop. The
// calls share one world, so each starts from the state that the one before it left.
TEST(DialogCommandTest, WaitedDialogsHoldTheUnitsUntilStopped) {
    auto world = MakeWorld();
    Zavediduver::LogCapture log(Zavediduver::Logger::WARN);
    auto run = [&](std::unique_ptr<ActionData> action) {
        std::unique_ptr<Zavediduver::Command>(world->GetActionFactory().DoCreate(action.get(), 0))
            ->Execute();
    };
    SteerableUnit& unit = world->GetWorld().GetUnits().GetUnit(1);
    // The map has no dialog 12. The units must stay free in this case, since no dialog would come
    // to an end and release them.
    run(NumberAction(6, 12));
    EXPECT_TRUE(unit.steerer.IsSteeringEnabled());
    EXPECT_FALSE(world->GetDialogs().IsDialogPlaying());
    run(NumberAction(6, 5));
    EXPECT_FALSE(unit.steerer.IsSteeringEnabled());
    EXPECT_TRUE(world->GetDialogs().IsDialogPlaying());
    // Number 2 is not the dialog being played, which is 5. The call is expected to log that 2
    // could not be stopped, and nothing plays afterwards.
    run(NumberAction(5, 2));
    EXPECT_FALSE(world->GetDialogs().IsDialogPlaying());
    // Dialog 5 has already gone silent, but type 7 must still give the steering back, and without
    // a warning of its own.
    run(NumberAction(7, 5));
    EXPECT_TRUE(unit.steerer.IsSteeringEnabled());
    EXPECT_EQ(log.Messages(), (Strings{"WARN: Dialog number 12 could not be played",
                                       "WARN: Dialog number 2 could not be stopped"}));
}

// Every round makes a new command from the same record, so the place in the sequence has to
// outlast the command. The rounds play 2, then 5, then nothing.
TEST(DialogCommandTest, SequencesBelongToTheirActionRecord) {
    auto world = MakeWorld();
    const auto sequence = NumbersAction(14, {2, 5});
    // With a single entry, the random choice can only be 5.
    const auto random = NumbersAction(15, {5});
    const auto empty = NumbersAction(15, {});
    std::vector<uint32_t> played;
    for (int i = 0; i < 3; ++i) {
        // Without this stop, a dialog from the round before could still be playing and hide that
        // the third round starts none.
        world->GetDialogs().Stop();
        std::unique_ptr<Zavediduver::Command>(world->GetActionFactory().DoCreate(sequence.get(), 0))
            ->Execute();
        // The 0 marks a round in which nothing plays; neither dialog has that number.
        played.push_back(world->GetDialogs().IsDialogPlaying()
                             ? world->GetDialogs().GetLastPlayedDialogNumber()
                             : 0);
    }
    EXPECT_EQ(played, (std::vector<uint32_t>{2, 5, 0}));
    std::unique_ptr<Zavediduver::Command>(world->GetActionFactory().DoCreate(random.get(), 0))
        ->Execute();
    EXPECT_EQ(world->GetDialogs().GetLastPlayedDialogNumber(), 5u);
    // A record with an empty list is accepted when the command is built. The error comes when the
    // command has to pick from it.
    std::unique_ptr<Zavediduver::Command> pickFromNothing(
        world->GetActionFactory().DoCreate(empty.get(), 0));
    EXPECT_THROW(pickFromNothing->Execute(), std::out_of_range);
}

TEST(EventCommandTest, EventsAreEnabledAndDisabledByNumberAndDelayedActionsWait) {
    MapBuilder map = ActionMap();
    // Event 7 repeats every half second up to five times and starts disabled, so nothing may count
    // down before type 19 enables it.
    map.AddMapEvent(
        MakeEvent(7, Testing::TimerTrigger(0.5f, 5), MakeActions(NumberAction(4, 2)), 0));
    auto world = MakeWorld(std::move(map));
    auto run = [&](std::unique_ptr<ActionData> action) {
        std::unique_ptr<Zavediduver::Command>(world->GetActionFactory().DoCreate(action.get(), 0))
            ->Execute();
    };
    run(NumberAction(19, 7));
    EXPECT_TRUE(world->GetEvents().IsEventEnabled(7));
    // Seventeen steps are enough for one firing and too few for a second: the count goes from 5 to
    // 4.
    world->Step(17);
    EXPECT_EQ(world->GetEvents().GetTriggerCountLeft(7), 4u);
    // Event 99 does not exist. The list form must still disable 7 and must not throw.
    run(NumbersAction(22, {7, 99}));
    EXPECT_FALSE(world->GetEvents().IsEventEnabled(7));
    // Long enough for further firings if the event were still enabled, as 17 steps sufficed for
    // one.
    world->Step(40);
    EXPECT_EQ(world->GetEvents().GetTriggerCountLeft(7), 4u);

    // The firing of event 7 played dialog 2. It is stopped here so that the next checks see only
    // the delayed action.
    world->GetDialogs().Stop();
    const auto delayed = std::make_unique<TimerActionData>(16, 0.31f, NumberAction(4, 5));
    std::unique_ptr<Zavediduver::Command>(world->GetActionFactory().DoCreate(delayed.get(), 0))
        ->Execute();
    // The two step counts pin the moment: nothing plays after 10 steps, and the eleventh step
    // passes the 0.31 delay and plays dialog 5.
    world->Step(10);
    EXPECT_FALSE(world->GetDialogs().IsDialogPlaying());
    world->Step(1);
    EXPECT_EQ(world->GetDialogs().GetLastPlayedDialogNumber(), 5u);
}

// Number 3 belongs to a trap in this map, and traps are not numbered elements. The command is
// built outside the checked call, so the error must come from Execute.
TEST(NumberedElementCommandTest, UnknownNumbersRaiseTheIndexError) {
    auto world = MakeWorld();
    const auto action = NumberAction(24, 3);
    std::unique_ptr<Zavediduver::Command> command(
        world->GetActionFactory().DoCreate(action.get(), 0));
    EXPECT_EQ(Testing::ErrorText([&] { command->Execute(); }), "No such element number");
}

// The numbered death tiles 101 and 102 (built disabled), and an entry 77 that holds no element.
std::unique_ptr<ElementWorld> NumberedWorld() {
    MapBuilder map = ActionMap();
    for (const uint32_t number : {101u, 102u}) {
        auto tile = std::make_unique<TileNumberedMapElement>();
        tile->mapElementID = 10032;
        tile->elementNumber = number;
        // The column follows from the number: 101 - 90 = 11 and 102 - 90 = 12, so the tiles lie at
        // cells (11, 10) and (12, 10).
        tile->gridPosition = Point(static_cast<int16_t>(number - 90), 10);
        map.AddMapElement(std::move(tile));
    }
    auto world = MakeWorld(std::move(map));
    // Added after the map is loaded. An entry that exists without an element lets the tests tell
    // the wrong-type error from the error for an unknown number.
    world->GetElements().Add(nullptr, 77);
    return world;
}

TEST(NumberedElementCommandTest, EachOperationReachesTheElementsInTheirOrder) {
    struct Row {
        const char* name;
        std::function<std::unique_ptr<ActionData>()> action;
        // Before the command, for both tiles.
        bool enabled;
        bool hidden;
        // After it: tile 101, then tile 102.
        std::vector<bool> enabledAfter;
        std::vector<bool> hiddenAfter;
        const char* error;
    };
    // Lists work from left to right and keep what was done before an error. For {101, 77, 102}
    // with both tiles enabled, 101 is disabled, 77 throws and 102 stays enabled. The single-number
    // rows also check that the other tile is left alone.
    const Row rows[] = {
        {"enable one",
         [] { return NumberAction(24, 101); },
         false,
         false,
         {true, false},
         {false, false},
         "no error"},
        {"disable one",
         [] { return NumberAction(25, 102); },
         true,
         false,
         {true, false},
         {false, false},
         "no error"},
        {"show one",
         [] { return NumberAction(26, 101); },
         false,
         true,
         {false, false},
         {false, true},
         "no error"},
        {"hide one",
         [] { return NumberAction(27, 102); },
         false,
         false,
         {false, false},
         {false, true},
         "no error"},
        {"enable a list",
         [] {
             return NumbersAction(46, {101, 102});
         },
         false,
         false,
         {true, true},
         {false, false},
         "no error"},
        {"disable a list",
         [] {
             return NumbersAction(47, {102, 101});
         },
         true,
         true,
         {false, false},
         {true, true},
         "no error"},
        {"a list stops at a number no element has",
         [] {
             return NumbersAction(46, {101, 99, 102});
         },
         false,
         false,
         {true, false},
         {false, false},
         "No such element number"},
        {"a list stops at an entry without an element",
         [] {
             return NumbersAction(47, {101, 77, 102});
         },
         true,
         false,
         {false, true},
         {false, false},
         "numbered element is of wrong type"},
        {"an entry without an element is not shown",
         [] { return NumberAction(26, 77); },
         false,
         true,
         {false, false},
         {true, true},
         "numbered element is of wrong type"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs its own world, since the commands leave the tiles changed.
        auto world = NumberedWorld();
        std::vector<InteractiveMapElement*> tiles = {world->GetElements().GetElement(101),
                                                     world->GetElements().GetElement(102)};
        for (InteractiveMapElement* tile : tiles) {
            // Both tiles get the same start state, so a difference between them afterwards is the
            // work of the command.
            row.enabled ? tile->Enable() : tile->Disable();
            row.hidden ? tile->Hide() : tile->Show();
        }
        const auto action = row.action();
        std::unique_ptr<Zavediduver::Command> command(
            world->GetActionFactory().DoCreate(action.get(), 0));
        // ErrorText gives "no error" when nothing is thrown, so the rows that succeed use the same
        // comparison as those that fail.
        EXPECT_EQ(Testing::ErrorText([&] { command->Execute(); }), row.error);
        for (size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_EQ(tiles[i]->IsEnabled(), row.enabledAfter[i]) << "tile " << i;
            EXPECT_EQ(tiles[i]->GetState()->hidden != 0, row.hiddenAfter[i]) << "tile " << i;
        }
    }
}

// An enabled numbered death tile kills the unit that stands on it.
TEST(NumberedElementCommandTest, AnEnabledDeathTileKills) {
    auto world = NumberedWorld();
    // Cell (11, 10) is where tile 101 lies. The first step runs with the tile disabled and shows
    // that standing there does no harm by itself.
    world->PlaceUnit(1, 11, 10);
    world->Step();
    EXPECT_FALSE(
        world->GetWorld().GetUnits().GetUnit(1).steerable.GetStateManager().IsInDeathState());
    const auto action = NumberAction(24, 101);
    std::unique_ptr<Zavediduver::Command>(world->GetActionFactory().DoCreate(action.get(), 0))
        ->Execute();
    // The unit is put back on the tile before the second step, so the result does not depend on
    // where the first step left it.
    world->PlaceUnit(1, 11, 10);
    world->Step();
    EXPECT_TRUE(
        world->GetWorld().GetUnits().GetUnit(1).steerable.GetStateManager().IsInDeathState());
}

TEST(UnitCommandTest, AllSteeringStopsUntilItIsEnabledAgain) {
    auto world = MakeWorld();
    auto& units = world->GetWorld().GetUnits();
    // Every unit gets a steering and a modifier, so that the checks after the stop have something
    // to find gone.
    units.ForAllUnitsDo([](unsigned int, SteerableUnit& unit) {
        std::unique_ptr<Steering> seek =
            std::make_unique<Seek>(unit.steerable, GeometryLib::FPoint(200.0f, 200.0f));
        unit.steerer.AppendSteering(seek);
        unit.steerer.AppendModifier(
            std::make_unique<SpeedUpModifier>(unit.steerable, 300.0f, 3.0f, PlayerState::SugarRush),
            ModifierID::SpeedUp);
    });
    // These steps prove that the units do move; otherwise the standstill checked later would mean
    // nothing.
    world->Step(5);
    const GeometryLib::FPoint walked = units.GetUnit(1).steerable.GetPosition();
    EXPECT_NE(walked, world->GetWorld().CellCentre(8, 8)) << "the unit seeks its point";

    const auto stop = std::make_unique<ActionData>(43);
    std::unique_ptr<Zavediduver::Command>(world->GetActionFactory().DoCreate(stop.get(), 0))
        ->Execute();
    // Type 43 has to do three things for each unit: empty the steerings, empty the modifiers and
    // switch steering off.
    units.ForAllUnitsDo([](unsigned int client, SteerableUnit& unit) {
        SCOPED_TRACE(client);
        EXPECT_TRUE(unit.steerer.Empty());
        EXPECT_TRUE(unit.steerer.GetModifiers().Empty());
        EXPECT_FALSE(unit.steerer.IsSteeringEnabled());
        // The test clears the velocity itself, so that the next five steps show whether any
        // steering is left and not whether the unit coasts on.
        unit.steerable.SetVelocity({0.0f, 0.0f});
    });
    const GeometryLib::FPoint stopped = units.GetUnit(1).steerable.GetPosition();
    world->Step(5);
    EXPECT_EQ(units.GetUnit(1).steerable.GetPosition(), stopped);

    const auto go = std::make_unique<ActionData>(44);
    std::unique_ptr<Zavediduver::Command>(world->GetActionFactory().DoCreate(go.get(), 0))
        ->Execute();
    // Only the switch is checked after type 44; the test makes no claim that the removed steerings
    // return.
    units.ForAllUnitsDo([](unsigned int client, SteerableUnit& unit) {
        EXPECT_TRUE(unit.steerer.IsSteeringEnabled()) << "client " << client;
    });
}

} // namespace
} // namespace Zaro
