/*
 * Builds doors and levers directly from hand-made records, without the element factory, and checks
 * how they react to units, commands and direct calls. The stage supplies the grid, the obstacle
 * index, the updater, the position triggers and the effect reports; a test registers its element
 * with the parts it needs and then steps the world or calls the element itself. Commands given to
 * a lever write texts into a shared journal, so their number and order can be compared. Elements,
 * effects and records are locals of the test bodies and are registered by address, so the world
 * may be stepped only while they live.
 */
#include "core/elements/NumberedElementManager.h"
#include "core/elements/doors/AutomaticDoor.h"
#include "core/elements/levers/LeverEffect.h"
#include "core/elements/levers/LeverEffectResult.h"
#include "core/elements/levers/MultiLeverEffect.h"
#include "core/elements/levers/SelectiveMultiLever.h"
#include "core/elements/secondary/SteerableProximityImpl.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/grid/BlockableManager.h"
#include "foundation/utilities/tests/TemporaryFolder.h"
#include "testsupport/elements/ElementStage.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/elements/RecordingCommand.h"
#include "testsupport/elements/TrapRecords.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;
using Testing::ElementStage;
using Testing::RecordingCommands;

// The rectangle runs from its position: x from 64 to 96 and y from 64 to 80. The points probed in
// the tests rest on these numbers, so moving or resizing the door means recalculating them.
std::unique_ptr<DoorElement> MakeDoorRecord(uint8_t closed) {
    auto record = std::make_unique<DoorElement>();
    record->mapElementID = 20008;
    record->elementNumber = 5;
    record->position = {64, 64};
    record->width = 32;
    record->height = 16;
    record->closed = closed;
    return record;
}

class DoorAndLeverTest : public ::testing::Test {
protected:
    DoorAndLeverTest() : world(Testing::CellMap(16, 16).BuildBytes()) {}

    FPoint Centre(int x, int y) { return world.GetWorld().CellCentre(x, y); }
    BlockableManager& Blockables() { return world.GetWorld().GetBlockables(); }

    // The stage and the journal are fixture members, so both outlive the elements and commands
    // that a test body creates and that refer to them.
    ElementStage world;
    std::vector<std::string> journal;
};

// The door is entered in the index once and never re-entered. Opening and closing change what the
// lookup answers, not whether the door is listed.
TEST_F(DoorAndLeverTest, AClosedDoorBlocksThroughTheObstacleIndexAndAnOpenedOneDoesNot) {
    auto record = MakeDoorRecord(1);
    Door door(record.get(), world.GetWorld().GetGrid(), Blockables());
    Blockables().Add(&door);
    // Inside the closed door, which spans 64 to 96 by 64 to 80. The second probe at x 100 lies
    // four units beyond the right edge.
    const FPoint inside(80.0f, 70.0f);

    EXPECT_FALSE(door.IsOpened());
    EXPECT_EQ(Blockables().IsOccupied(inside), &door);
    EXPECT_EQ(Blockables().IsOccupied(FPoint(100.0f, 70.0f)), nullptr);
    door.Open();
    EXPECT_EQ(Blockables().IsOccupied(inside), nullptr);
    // An opened door keeps its place in the index and its surfaces.
    EXPECT_FALSE(door.GetBoundingGrids().empty());
    // The movement starts at y 90 and ends at 78, so it crosses the door's edge at y 80 from the
    // larger side. The normal therefore points back toward +y.
    EXPECT_EQ(door.GetNormal(FPoint(80.0f, 90.0f), FPoint(0.0f, -12.0f)), FPoint(0.0f, 1.0f));
    door.Close();
    EXPECT_EQ(Blockables().IsOccupied(inside), &door);
}

// Reset does not restore the recorded state: a record with closed 0 starts opened, yet after Reset
// the door is closed.
TEST_F(DoorAndLeverTest, ADoorRecordedOpenStartsOpenedAndResetClosesIt) {
    auto record = MakeDoorRecord(0);
    Door door(record.get(), world.GetWorld().GetGrid(), Blockables());
    EXPECT_TRUE(door.IsOpened());
    EXPECT_FALSE(door.ShouldInteract({4, 4}, nullptr));
    door.Reset();
    EXPECT_FALSE(door.IsOpened());
    EXPECT_EQ(door.GetDoorState().state, EDoorState::Closed);
}

// With two trigger cells and a unit on each, the door must stay open until both are free. Each
// change shows one step late, because the door acts on what the triggers noted in the step before.
TEST_F(DoorAndLeverTest, AnAutomaticDoorWithTwoUnitsClosesOnTheStepAfterTheLastLeaves) {
    auto record = std::make_unique<AutomaticDoorElement>();
    record->mapElementID = 20025;
    record->position = {160, 160};
    record->width = 16;
    record->height = 16;
    record->closed = 1;
    // The trigger cells lie well away from the door itself, which covers 160 to 176 on both axes,
    // so the units never stand in the doorway.
    record->triggerGrids = {{4, 4}, {5, 4}};
    GridMap& grid = world.GetWorld().GetGrid();
    AutomaticDoor door(record.get(), grid, Blockables(),
                       std::make_unique<SteerableProximityImpl>(world.GetWorld().GetUnits(), grid));
    // Three registrations serve three paths: the index makes the door an obstacle, the updater
    // lets it open and close, and the position trigger tells it about units on its cells.
    Blockables().Add(&door);
    world.GetUpdater().Add(&door);
    world.GetPositionTrigger().Add(&door, record->triggerGrids);
    SteerableUnit& first = world.AddUnit(1, Centre(4, 4));
    SteerableUnit& second = world.AddUnit(2, Centre(5, 4));

    // The door is updated before the triggers note the units.
    world.Step();
    EXPECT_FALSE(door.IsOpened());
    world.Step();
    EXPECT_TRUE(door.IsOpened());
    // One of the two units leaves while the other keeps its cell. Three steps are more than a
    // change needs to show, so an unchanged door means that the remaining unit holds it open.
    first.steerable.SetPosition(Centre(10, 10));
    world.Step(3);
    EXPECT_TRUE(door.IsOpened());
    // The step right after the last unit leaves still finds the door open, since the door is
    // updated before the triggers run. The following step closes it.
    second.steerable.SetPosition(Centre(10, 12));
    world.Step();
    EXPECT_TRUE(door.IsOpened());
    world.Step();
    EXPECT_FALSE(door.IsOpened());
    // The middle of the 16 by 16 door at 160, 160: once closed, it blocks again.
    EXPECT_EQ(Blockables().IsOccupied(FPoint(168.0f, 168.0f)), &door);

    // Disabled, it neither tracks nor moves.
    door.Disable();
    // Back on a trigger cell, this unit would have opened an enabled door by the second step, so
    // three steps are enough to show that nothing happens.
    first.steerable.SetPosition(Centre(4, 4));
    world.Step(3);
    EXPECT_FALSE(door.IsOpened());
}

// A lever takes one flip per visit. A unit that stays on the cell does not flip it again, and it
// must be seen off the cell before its return counts.
TEST_F(DoorAndLeverTest, ALeverFlipsOnceWhileStoodOnAndAgainAfterSteppingOffAndBack) {
    auto record = std::make_unique<SwitchElement>();
    record->mapElementID = 20006;
    record->position = {72, 72};
    auto effect = std::make_unique<LeverEffect>(RecordingCommands(journal, {"on1", "on2"}),
                                                RecordingCommands(journal, {"off"}));
    // Lever and effect need each other: the lever takes ownership of the effect, and the effect
    // needs the lever's address. The raw pointer is taken before the move so that the link can be
    // closed afterwards.
    LeverEffect* leverEffect = effect.get();
    Lever lever(record.get(), std::move(effect), world.GetWorld().GetGrid());
    leverEffect->SetLever(&lever);
    world.GetPositionTrigger().Add(&lever, lever.GetCell());
    // The cell comes from the position: 72 divided by 16 is 4.5, which falls into cell 4 on both
    // axes.
    EXPECT_EQ(lever.GetCell(), Point(4, 4));
    EXPECT_FALSE(lever.IsOn());

    SteerableUnit& unit = world.AddUnit(1, Centre(4, 4));
    // Ten steps on the same cell give one run of the on-commands and one report, not ten.
    world.Step(10);
    EXPECT_TRUE(lever.IsOn());
    EXPECT_EQ(journal, (std::vector<std::string>{"on1", "on2"}));
    // Fatal on failure, so that the first report is not read from an empty list.
    ASSERT_EQ(world.GetEffects().reports.size(), 1u);
    EXPECT_EQ(world.GetEffects().reports[0].id, EffectID::Lever);

    unit.steerable.SetPosition(Centre(6, 4));
    // This step away from the cell must stay between the two moves. Without it the lever would see
    // the unit standing on its cell without a break and would not flip.
    world.Step();
    unit.steerable.SetPosition(Centre(4, 4));
    world.Step(5);
    EXPECT_FALSE(lever.IsOn());
    EXPECT_EQ(journal, (std::vector<std::string>{"on1", "on2", "off"}));

    // Disabled, it takes no unit; Reset turns it off.
    lever.Disable();
    EXPECT_FALSE(lever.ShouldInteract({4, 4}, &unit));
    // The second visit left the lever off, so it is turned on by hand here to give Reset something
    // to undo.
    lever.TurnOn();
    lever.Reset();
    EXPECT_FALSE(lever.IsOn());
}

// Both effects are applied directly to a unit in the Exit state, without stepping the world. The
// plain lever effect refuses such a unit, while the multi lever effect accepts it.
TEST_F(DoorAndLeverTest, AnExitingUnitFlipsNoPlainLeverButDoesFlipAMultiLever) {
    SteerableUnit& unit = world.AddUnit(1, Centre(4, 4));
    unit.steerable.GetStateManager().SetOvertakeState(PlayerState::Exit);

    auto plainRecord = std::make_unique<SwitchElement>();
    auto plainEffect = std::make_unique<LeverEffect>(RecordingCommands(journal, {"plain on"}),
                                                     RecordingCommands(journal, {}));
    LeverEffect* effect = plainEffect.get();
    Lever plain(plainRecord.get(), std::move(plainEffect), world.GetWorld().GetGrid());
    effect->SetLever(&plain);
    const std::unique_ptr<EffectResult> refused = effect->Apply(&unit);
    EXPECT_FALSE(refused->applied);
    // A refused pull still names the lever in its result, so a reader of the result must check
    // applied and not merely whether a lever is present.
    EXPECT_EQ(dynamic_cast<LeverEffectResult&>(*refused).lever, &plain);
    EXPECT_FALSE(plain.IsOn());

    auto multiRecord = std::make_unique<MultiSwitchElement>();
    multiRecord->elementNumber = 9;
    NumberedElementManager elements;
    // The effect knows its lever by number and looks it up when applied. That is why it can be
    // built before number 9 is entered in the manager, and why no SetLever call is needed.
    MultiLeverEffect multiEffect(RecordingCommands(journal, {"multi on"}),
                                 RecordingCommands(journal, {}), elements, 9);
    MultiLever multi(multiRecord.get(), nullptr, world.GetWorld().GetGrid());
    elements.Add(&multi, 9);
    const std::unique_ptr<EffectResult> pulled = multiEffect.Apply(&unit);
    EXPECT_TRUE(multi.IsOn());
    // No sub-switches: pulling it on completes it.
    EXPECT_TRUE(pulled->applied);
    // The journal is shared by both levers, so the single entry also proves that the refused pull
    // ran none of the plain lever's commands.
    EXPECT_EQ(journal, (std::vector<std::string>{"multi on"}));

    // Without a lever the plain effect is not applied.
    LeverEffect orphan({}, {});
    // The exit state has to go first; otherwise the refusal could come from the unit's state
    // instead of from the missing lever.
    unit.steerable.GetStateManager().ClearOvertakeState();
    EXPECT_FALSE(orphan.Apply(&unit)->applied);
}

// The lever's own position and the set of its sub-switches are separate. A pull turns the lever
// either way, but commands run just when the set is complete, and only then does the result count
// as applied.
TEST_F(DoorAndLeverTest, AMultiLeverRunsItsCommandsOnlyWhenItsSubSwitchesAreComplete) {
    auto record = std::make_unique<MultiSwitchElement>();
    record->elementNumber = 3;
    // Number 2 is listed twice on purpose of the check below: switching it on once satisfies both
    // entries, so duplicates do not keep the set incomplete.
    record->leverNumbers = {1, 2, 2};
    NumberedElementManager elements;
    MultiLeverEffect effect(RecordingCommands(journal, {"on"}), RecordingCommands(journal, {"off"}),
                            elements, 3);
    MultiLever lever(record.get(), nullptr, world.GetWorld().GetGrid());
    elements.Add(&lever, 3);
    SteerableUnit& unit = world.AddUnit(1, Centre(4, 4));

    // Both sub-switches off: pulled, it turns on and runs nothing.
    EXPECT_FALSE(effect.Apply(&unit)->applied);
    EXPECT_TRUE(lever.IsOn());
    EXPECT_TRUE(journal.empty());

    // Setting sub-switches directly runs no commands: the journal is still without an "on" when
    // the next pull adds "off" as its first entry.
    lever.SetLeverNumberOn(1);
    EXPECT_FALSE(lever.AreAllLeversOn());
    lever.SetLeverNumberOn(2);
    EXPECT_TRUE(lever.AreAllLeversOn());
    // It was on and complete: the off-commands run and it turns off.
    EXPECT_TRUE(effect.Apply(&unit)->applied);
    EXPECT_FALSE(lever.IsOn());
    EXPECT_EQ(journal, (std::vector<std::string>{"off"}));
    // Pulled again it turns on, completes the set and runs its on-commands.
    EXPECT_TRUE(effect.Apply(&unit)->applied);
    EXPECT_EQ(journal, (std::vector<std::string>{"off", "on"}));

    // Reset turns only the lever off.
    lever.Reset();
    EXPECT_FALSE(lever.IsOn());
    EXPECT_TRUE(lever.IsSubSwitchOn(1));
    EXPECT_TRUE(lever.IsSubSwitchOn(2));
}

// Both effects are built without complaint, since the number is resolved on Apply. Number 3 is not
// entered at all, and number 4 belongs to a plain lever, so the two failures carry different
// texts.
TEST_F(DoorAndLeverTest, AMultiLeverEffectWhoseNumberNamesNoMultiLeverThrows) {
    NumberedElementManager elements;
    auto record = std::make_unique<SwitchElement>();
    Lever plain(record.get(), nullptr, world.GetWorld().GetGrid());
    elements.Add(&plain, 4);
    SteerableUnit& unit = world.AddUnit(1, Centre(4, 4));
    MultiLeverEffect missing({}, {}, elements, 3);
    MultiLeverEffect wrong({}, {}, elements, 4);
    EXPECT_EQ(Testing::ErrorText([&] { missing.Apply(&unit); }), "No such element number");
    EXPECT_EQ(Testing::ErrorText([&] { wrong.Apply(&unit); }), "numbered element is of wrong type");
}

// The switches that are on must match the required ones exactly. With switches 1 and 2 and
// requirement 1, having both on fails, 1 alone passes and none fails.
TEST_F(DoorAndLeverTest, ASelectiveMultiLeverNeedsItsRequiredSwitchesOnAndNoOtherOne) {
    auto record = std::make_unique<SelectiveMultiSwitchElement>();
    record->leverNumbers = {1, 2};
    record->requiredOnNumbers = {1};
    SelectiveMultiLever lever(record.get(), nullptr, world.GetWorld().GetGrid());

    EXPECT_FALSE(lever.AreAllLeversOn());
    lever.SetLeverNumberOn(1);
    lever.SetLeverNumberOn(2);
    EXPECT_FALSE(lever.AreAllLeversOn());
    lever.SetLeverNumberOff(2);
    // The lever's own position is not part of the test.
    EXPECT_FALSE(lever.IsOn());
    EXPECT_TRUE(lever.AreAllLeversOn());
    lever.SetLeverNumberOff(1);
    EXPECT_FALSE(lever.AreAllLeversOn());

    // An empty requirement with nothing on is complete.
    auto none = std::make_unique<SelectiveMultiSwitchElement>();
    // Switch 1 belongs to the lever but is not required, so turning it on breaks a set that was
    // complete from the start.
    none->leverNumbers = {1};
    SelectiveMultiLever open(none.get(), nullptr, world.GetWorld().GetGrid());
    EXPECT_TRUE(open.AreAllLeversOn());
    open.SetLeverNumberOn(1);
    EXPECT_FALSE(open.AreAllLeversOn());
}

// An unknown number is not an error that stops the caller: both setters log a warning and leave
// the known sub-switches as they were.
TEST_F(DoorAndLeverTest, AnUnknownSubSwitchNumberIsLoggedAndChangesNothing) {
    Zavediduver::TemporaryFolder folder;
    // The logger adds its own ending to this base, so the file read back below is the base
    // followed by "_0.log".
    const std::string base = (folder.Path() / "server").string();
    Zavediduver::Logger::Enable();
    Zavediduver::Logger::AddAttributes();
    Zavediduver::Logger::AddFile(base);

    auto record = std::make_unique<MultiSwitchElement>();
    record->leverNumbers = {1};
    MultiLever lever(record.get(), nullptr, world.GetWorld().GetGrid());
    lever.TurnOn();
    lever.SetLeverNumberOn(7);
    EXPECT_FALSE(lever.AreAllLeversOn());
    // Asking about an unknown number answers false and logs nothing; the count of two at the end
    // depends on that.
    EXPECT_FALSE(lever.IsSubSwitchOn(7));
    lever.SetLeverNumberOn(1);
    lever.SetLeverNumberOff(7);
    EXPECT_TRUE(lever.AreAllLeversOn());
    // Logging ends before the file is opened, so that the text read back is complete.
    Zavediduver::Logger::End();

    std::ifstream in(base + "_0.log");
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    EXPECT_NE(log.find("[WARN]: no such lever number!"), std::string::npos) << log;
    std::size_t count = 0;
    // Each search starts one character after the last match, so the loop moves on and ends when no
    // further match is found.
    for (std::size_t at = log.find("no such lever number!"); at != std::string::npos;
         at = log.find("no such lever number!", at + 1)) {
        ++count;
    }
    // One warning from switching 7 on and one from switching it off.
    EXPECT_EQ(count, 2u);
}

} // namespace
} // namespace Zaro
