#include "core/elements/doors/Door.h"
#include "core/elements/notes/MusicalNoteController.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/MusicalNoteControllerElement.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/EventRecords.h"
#include "testsupport/elements/TrapRecords.h"
#include "content/floors/ElementRecord.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::Point;
using Testing::ElementWorld;
using Note = EMusicalNoteState;

constexpr uint32_t kController = 1, kDoor = 9;
const Point kControllerCell{2, 2};
const Point kNeutral{3, 6};
const std::vector<Point> kNoteCells{{4, 2}, {6, 2}, {8, 2}};

template <typename Record>
std::unique_ptr<Record> NoteRecord(uint32_t kind, uint32_t number, Point cell) {
    auto record = std::make_unique<Record>();
    record->mapElementID = kind;
    record->elementNumber = number;
    record->gridPosition = cell;
    return record;
}

// A controller at (2, 2) with notes 2, 3 and 4 to its right; two sequences, {2, 3} and {4},
// half a second apart; solving it toggles door 9.
MapBuilder NotePuzzleMap() {
    MapBuilder map = Testing::CellMap(16, 16);
    map.SetSpawnPoint({8, 200});
    for (uint32_t i = 0; i < kNoteCells.size(); ++i) {
        map.AddMapElement(NoteRecord<MusicalNoteElement>(10045 + i, 2 + i, kNoteCells[i]));
    }
    auto controller = NoteRecord<MusicalNoteControllerElement>(10041, kController, kControllerCell);
    controller->sequences = {{2, 3}, {4}};
    controller->noteInterval = 0.5f;
    controller->finishActions = Testing::MakeActions(Testing::NumberAction(28, kDoor));
    map.AddMapElement(std::move(controller));
    auto door = std::make_unique<DoorElement>();
    door->mapElementID = 20008;
    door->elementNumber = kDoor;
    door->position = {12 * 16, 12 * 16};
    door->width = 16;
    door->height = 16;
    door->closed = 1;
    map.AddMapElement(AsElement(std::move(door)));
    return map;
}

class NotePuzzle : public ::testing::Test {
protected:
    NotePuzzle() : world(NotePuzzleMap().BuildBytes()) {
        world.AddUnit(1, world.GetWorld().CellCentre(kNeutral.x, kNeutral.y));
        world.AddUnit(2, world.GetWorld().CellCentre(kNeutral.x + 1, kNeutral.y));
    }

    // Steps the world for about this many seconds.
    void Wait(float seconds) { world.Step(static_cast<int>(std::lround(seconds / 0.03f))); }
    void StepOn(unsigned int unit, Point cell) {
        world.PlaceUnit(unit, cell.x, cell.y);
        world.Step();
    }
    Note StateOf(uint32_t number) {
        return world.ElementByNumber<MusicalNote>(number).GetNoteState();
    }
    std::vector<Note> Notes() { return {StateOf(2), StateOf(3), StateOf(4)}; }
    PlayerState Overtake(unsigned int unit) {
        return world.GetWorld()
            .GetUnits()
            .GetUnit(unit)
            .steerable.GetStateManager()
            .GetOvertakeState();
    }
    bool DoorOpen() { return world.ElementByNumber<Door>(kDoor).IsOpened(); }

    ElementWorld world;
};

TEST_F(NotePuzzle, IsShownArmedFailedReplayedAndSolvedOnce) {
    // Stepping on the idle controller starts the puzzle; the unit then steps aside.
    StepOn(1, kControllerCell);
    EXPECT_EQ(StateOf(kController), Note::Activating);
    EXPECT_EQ(Notes(), (std::vector<Note>{Note::Activating, Note::Activating, Note::Activating}));
    StepOn(1, kNeutral);

    // The demonstration: note 2 at 1 s, note 3 at 1.5 s, each lit for 0.1 s.
    Wait(1.02f);
    EXPECT_EQ(Notes(), (std::vector<Note>{Note::Playing, Note::Idle, Note::Idle}));
    Wait(0.51f);
    EXPECT_EQ(Notes(), (std::vector<Note>{Note::Idle, Note::Playing, Note::Idle}));
    // A note stepped on during the demonstration only lights.
    StepOn(2, kNoteCells[2]);
    EXPECT_EQ(StateOf(4), Note::Playing);
    StepOn(2, kNeutral);
    // Armed at 2.15 s.
    Wait(0.6f);
    EXPECT_EQ(Notes(), (std::vector<Note>{Note::Armed, Note::Armed, Note::Armed}));
    EXPECT_TRUE(world.ElementByNumber<MusicalNote>(2).IsSafe());
    EXPECT_FALSE(world.ElementByNumber<MusicalNote>(3).IsSafe());

    // The first sequence in order; 1 s of waiting and 1 s of success, then the second sequence
    // is shown at once.
    StepOn(1, kNoteCells[0]);
    EXPECT_EQ(StateOf(2), Note::Right);
    StepOn(1, kNoteCells[1]);
    EXPECT_EQ(StateOf(3), Note::Right);
    StepOn(1, kNeutral);
    Wait(1.07f);
    EXPECT_EQ(Notes(), (std::vector<Note>{Note::Success, Note::Success, Note::Success}));
    Wait(1.1f);
    EXPECT_EQ(StateOf(4), Note::Idle) << "note 4 was lit at once for 0.1 s";
    Wait(0.6f);
    EXPECT_EQ(Notes(), (std::vector<Note>{Note::Armed, Note::Armed, Note::Armed}));

    // A wrong step turns the puzzle wrong and kills the stepping unit with the zap death; a
    // unit off the notes is spared.
    StepOn(2, kNoteCells[0]);
    EXPECT_EQ(Notes(), (std::vector<Note>{Note::Wrong, Note::Wrong, Note::Wrong}));
    EXPECT_EQ(StateOf(kController), Note::Wrong);
    world.Step();
    EXPECT_EQ(Overtake(2), PlayerState::ZapDeath);
    EXPECT_EQ(Overtake(1), PlayerState::None);
    // After 2 s the same sequence is shown again, its note at once.
    Wait(1.9f);
    EXPECT_EQ(StateOf(kController), Note::Wrong);
    Wait(0.1f);
    EXPECT_EQ(StateOf(4), Note::Playing);
    Wait(0.7f);
    EXPECT_EQ(StateOf(4), Note::Armed);

    // The last sequence solved: everything is deactivated and the door toggles once.
    EXPECT_FALSE(DoorOpen());
    StepOn(1, kNoteCells[2]);
    Wait(2.1f);
    EXPECT_TRUE(world.ElementByNumber<MusicalNoteController>(kController).IsFinished());
    EXPECT_EQ(StateOf(kController), Note::Deactivated);
    EXPECT_TRUE(DoorOpen());
    Wait(1.0f);
    EXPECT_EQ(Notes(), (std::vector<Note>{Note::Idle, Note::Idle, Note::Idle}));
    EXPECT_TRUE(DoorOpen()) << "the finish actions ran once";

    // From now on every tile, the controller included, is a free-play note.
    StepOn(1, kControllerCell);
    EXPECT_EQ(StateOf(kController), Note::Playing);
    StepOn(1, kNoteCells[1]);
    EXPECT_EQ(StateOf(3), Note::Playing);
    Wait(3);
    EXPECT_TRUE(DoorOpen());
    EXPECT_EQ(Overtake(1), PlayerState::None);
}

} // namespace
} // namespace Zaro
