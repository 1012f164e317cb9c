/*
 * Runs small maps whose records could loop or stick, and checks the state each element ends in.
 * One table drives the test: a row adds its records to a MapBuilder, then gives either an exact
 * import error or a script of world steps with the state bytes expected after it. For a row that
 * loads, the world is built from the map's bytes and element number 1 is enabled before the script
 * runs. Its serialized state is then compared, and it is asked whether it would still act on its
 * cell.
 */
#include "core/elements/states/InteractiveMapElementState.h"
#include "core/elements/traps/Trap.h"
#include "core/level/elements/MusicalNoteControllerElement.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/level/traps/ScheduledTrapElement.h"
#include "foundation/utilities/BinaryStream.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/elements/TrapRecords.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::Point;
using Testing::ElementWorld;
using Testing::MakeTrapRecord;
using Bytes = std::vector<unsigned char>;

const Point kCell{6, 6};

// The kind goes straight into the entry's state: the rows pass 1 for up and 2 for a flip, and both
// must end in the same state.
MapBuilder::Record OneEntryTimeline(uint8_t kind) {
    auto record = std::make_unique<ScheduledTrapElement>();
    record->mapElementID = 10016;
    record->trapNumber = 1;
    record->gridPosition = kCell;
    record->coveredGrids = {kCell};
    record->transitionDuration = 0.3f;
    ScheduledTrapEntry entry;
    entry.time = 1;
    entry.state = kind;
    entry.duration = 2;
    record->entries = {entry};
    return record;
}

MapBuilder::Record RatTrapRecord(float transition) {
    auto record = MakeTrapRecord<RatTrapElement>(10009, 1, kCell, {0.0f, 0.5f, transition});
    // Replaces any coverage set by MakeTrapRecord. kCell is the left panel that setOff steps on.
    record->coveredGrids = {kCell, {7, 6}};
    record->preActiveDuration = 0.2f;
    record->afterActiveDuration = 0.2f;
    record->recoverDuration = 0.3f;
    record->holdDuration = 0.5f;
    record->speedFraction = 0.5f;
    return record;
}

MapBuilder::Record BombRecord(uint8_t initiallyOn) {
    auto record = MakeTrapRecord<DelayedTrapElement>(10023, 1, kCell, {0.3f, 0.2f, 0.3f});
    record->initiallyOn = initiallyOn;
    return record;
}

// Each inner list holds element numbers. The controller is number 1 itself, so {2, 1} names the
// note and then the controller.
MapBuilder::Record NoteController(std::vector<std::vector<uint32_t>> sequences) {
    auto record = std::make_unique<MusicalNoteControllerElement>();
    record->mapElementID = 10041;
    record->elementNumber = 1;
    record->gridPosition = kCell;
    record->sequences = std::move(sequences);
    record->noteInterval = 0.5f;
    return record;
}

// The whole buffer is compared, so a state that serialized to more than the two expected bytes
// would fail as well.
Bytes StateBytes(InteractiveMapElement& element) {
    Zavediduver::BinaryStream stream;
    element.GetState()->Serialize(stream);
    return Bytes(stream.GetBuffer().begin(), stream.GetBuffer().end());
}

// Records that, read literally, make an element recurse or leave a trap stuck, each beside the
// same record without the fault: through the import and a few hundred world steps, each is
// refused or settles in the state its rules give.
TEST(StuckTrapRecordsTest, EveryRecordIsRefusedOrSettles) {
    struct Row {
        const char* name;
        std::function<void(MapBuilder&)> add;
        // The import's error, or null when the map loads.
        const char* importError;
        // Runs the world after the element was enabled.
        std::function<void(ElementWorld&, InteractiveMapElement&)> run;
        // The hidden and state bytes once the element has settled.
        Bytes settled;
        // Whether a unit arriving on the element's cell afterwards is hurt.
        bool hurtsAfterwards;
    };
    // Rows keep a maker instead of a finished record, because std::function needs a copyable
    // callable and a captured unique_ptr is not one.
    const auto trap = [](std::function<MapBuilder::Record()> record) {
        return [record](MapBuilder& map) { map.AddTrap(record()); };
    };
    const auto steps = [](int count) {
        return [count](ElementWorld& world, InteractiveMapElement&) { world.Step(count); };
    };
    // A unit steps onto the left panel for one step and leaves again.
    const auto setOff = [](ElementWorld& world, InteractiveMapElement&) {
        world.AddUnit(1, world.GetWorld().CellCentre(kCell.x, kCell.y));
        world.Step();
        // Cell (1, 1) lies off both panels, so nothing stands on the trap during the 200 steps it
        // has to settle.
        world.PlaceUnit(1, 1, 1);
        world.Step(200);
    };
    // The bomb goes off, then an action disables and enables it again.
    const auto explodeThenSwitch = [](ElementWorld& world, InteractiveMapElement& bomb) {
        world.Step(60);
        // No world step runs between the two calls. The 200 steps after them give a restarted
        // cycle time to show up as a state other than 3.
        bomb.Disable();
        bomb.Enable();
        world.Step(200);
    };
    // A note 2 beside the controller; a unit starts the puzzle and, once it is armed, solves it.
    const auto notes = [](std::vector<std::vector<uint32_t>> sequences) {
        return [sequences](MapBuilder& map) {
            auto note = std::make_unique<MusicalNoteElement>();
            note->mapElementID = 10045;
            // This number is what the sequences refer to.
            note->elementNumber = 2;
            note->gridPosition = {8, 6};
            map.AddMapElement(std::move(note));
            map.AddMapElement(NoteController(sequences));
        };
    };
    const auto solve = [](ElementWorld& world, InteractiveMapElement&) {
        world.AddUnit(1, world.GetWorld().CellCentre(kCell.x, kCell.y));
        world.Step();
        world.PlaceUnit(1, 1, 1);
        // The wait comes before the unit reaches the note at (8, 6), since the puzzle has to be
        // armed first.
        world.Step(70);
        world.PlaceUnit(1, 8, 6);
        world.Step(200);
    };
    const Row rows[] = {
        {"a note sequence that names its own controller",
         notes({{2, 1}}),
         "element 1 (kind 10041): note sequence names its own controller",
         nullptr,
         {},
         false},
        {"the same puzzle over its note only", notes({{2}}), nullptr, solve, {0, 2}, false},
        {"a timeline whose first entry is a flip comes up and goes down",
         trap([] { return OneEntryTimeline(2); }),
         nullptr,
         [](ElementWorld& world, InteractiveMapElement& element) {
             // The settled bytes describe only the end of the run, so the up state is checked
             // midway. 40 and 200 steps match the 240 of the row with an up entry.
             world.Step(40);
             EXPECT_EQ(StateBytes(element), (Bytes{0, 1})) << "up after its entry's second";
             world.Step(200);
         },
         {0, 2},
         false},
        {"the same timeline with an up entry",
         trap([] { return OneEntryTimeline(1); }),
         nullptr,
         steps(240),
         {0, 2},
         false},
        {"a rat trap without a rest returns to idle",
         trap([] { return RatTrapRecord(0.0f); }),
         nullptr,
         setOff,
         {0, 0},
         false},
        {"a rat trap with a rest",
         trap([] { return RatTrapRecord(0.5f); }),
         nullptr,
         setOff,
         {0, 0},
         false},
        {"a bomb that starts on stays done when switched after it went off",
         trap([] { return BombRecord(1); }),
         nullptr,
         explodeThenSwitch,
         {0, 3},
         false},
        {"a bomb that starts off",
         trap([] { return BombRecord(0); }),
         nullptr,
         explodeThenSwitch,
         {0, 3},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapBuilder map = Testing::CellMap(16, 16);
        row.add(map);
        // A refused map leaves no world to run, which is why such a row can have a null run.
        if (row.importError != nullptr) {
            EXPECT_EQ(Testing::ErrorText([&] { ElementWorld world(map.BuildBytes()); }),
                      row.importError);
            continue;
        }
        ElementWorld world(map.BuildBytes());
        // The note puzzle has no trap, so the lookup gives null and the controller, element number
        // 1, is used instead.
        InteractiveMapElement* trap = world.GetTraps().GetTrapByNumber(1);
        InteractiveMapElement& element =
            trap != nullptr ? *trap : *world.GetElements().GetElement(1);
        element.Enable();
        row.run(world, element);
        EXPECT_EQ(StateBytes(element), row.settled);
        // Asks the element directly, with no unit, so the check does not itself set anything off.
        EXPECT_EQ(element.ShouldInteract(kCell, nullptr), row.hurtsAfterwards);
    }
}

} // namespace
} // namespace Zaro
