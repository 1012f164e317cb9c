#include "core/elements/states/InteractiveMapElementState.h"
#include "core/elements/traps/Trap.h"
#include "core/level/IntervalTrapElement.h"
#include "core/level/ScheduledTrapElement.h"
#include "foundation/utilities/BinaryStream.h"
#include "testsupport/elements/ElementWorld.h"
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

Bytes StateBytes(Trap& trap) {
    Zavediduver::BinaryStream stream;
    trap.GetState()->Serialize(stream);
    return Bytes(stream.GetBuffer().begin(), stream.GetBuffer().end());
}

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

// Records that, read literally, leave a trap stuck, each beside the same record without the
// fault: through the import and a few hundred world steps, both settle in the state the
// trap's rules give.
TEST(StuckTrapRecordsTest, EveryTrapSettles) {
    struct Row {
        const char* name;
        std::function<MapBuilder::Record()> record;
        // Runs the world after the trap was enabled.
        std::function<void(ElementWorld&, Trap&)> run;
        // The hidden and state bytes once the trap has settled.
        Bytes settled;
        // Whether a unit arriving on the trap's cell afterwards is hurt.
        bool hurtsAfterwards;
    };
    const auto steps = [](int count) {
        return [count](ElementWorld& world, Trap&) { world.Step(count); };
    };
    // A unit steps onto the left panel for one step and leaves again.
    const auto setOff = [](ElementWorld& world, Trap&) {
        world.AddUnit(1, world.GetWorld().CellCentre(kCell.x, kCell.y));
        world.Step();
        world.PlaceUnit(1, 1, 1);
        world.Step(200);
    };
    // The bomb goes off, then an action disables and enables it again.
    const auto explodeThenSwitch = [](ElementWorld& world, Trap& trap) {
        world.Step(60);
        trap.Disable();
        trap.Enable();
        world.Step(200);
    };
    const Row rows[] = {
        {"a timeline whose first entry is a flip comes up and goes down",
         [] { return OneEntryTimeline(2); },
         [](ElementWorld& world, Trap& trap) {
             world.Step(40);
             EXPECT_EQ(StateBytes(trap), (Bytes{0, 1})) << "up after its entry's second";
             world.Step(200);
         },
         {0, 2},
         false},
        {"the same timeline with an up entry",
         [] { return OneEntryTimeline(1); },
         steps(240),
         {0, 2},
         false},
        {"a rat trap without a rest returns to idle",
         [] { return RatTrapRecord(0.0f); },
         setOff,
         {0, 0},
         false},
        {"a rat trap with a rest", [] { return RatTrapRecord(0.5f); }, setOff, {0, 0}, false},
        {"a bomb that starts on stays done when switched after it went off",
         [] { return BombRecord(1); },
         explodeThenSwitch,
         {0, 3},
         false},
        {"a bomb that starts off", [] { return BombRecord(0); }, explodeThenSwitch, {0, 3}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapBuilder map = Testing::CellMap(16, 16);
        map.AddTrap(row.record());
        ElementWorld world(map.BuildBytes());
        Trap& trap = world.TrapByNumber(1);
        trap.Enable();
        row.run(world, trap);
        EXPECT_EQ(StateBytes(trap), row.settled);
        EXPECT_EQ(trap.ShouldInteract(kCell, nullptr), row.hurtsAfterwards);
    }
}

} // namespace
} // namespace Zaro
