/*
 * Assembles a complete boss level in memory: a walled room, the boss record, the traps it works
 * with, and two map events. The records refer to each other by trap number only, so each number
 * the boss names must match a record or group that Build adds. The events frame the fight: one
 * enables the boss after a delay, the other answers to the boss trap being disabled.
 */
#include "testsupport/level/BossFloor.h"

#include "content/floors/FloorRecords.h"
#include "core/level/elements/BossElement.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "testsupport/elements/EventRecords.h"
#include "testsupport/elements/TrapRecords.h"

namespace Zaro {

namespace {

using GeometryLib::Point;

constexpr uint32_t kBossKind = 10028;
constexpr uint32_t kDropperKind = 10024;
constexpr uint32_t kSpawnerKind = 10025;
constexpr uint32_t kArmKind = 10027;
constexpr uint32_t kCannonKind = 10026;
constexpr uint32_t kDropper = 2, kArm0 = 5, kArm1 = 6, kCannon = 7, kCannonGroup = 10;
constexpr uint32_t kExitAllAction = 37;
constexpr uint32_t kTrapDisabledTrigger = 7;
const Point kHit0{17, 11};
const Point kHit1{18, 11};

// The cells inside the one-cell wall that Build puts around the room.
PointSet Arena() {
    return CellBlock({1, 1}, BossFloor::Columns - 2, BossFloor::Rows - 2);
}

std::unique_ptr<BossElement> BossRecord() {
    auto boss = std::make_unique<BossElement>();
    boss->mapElementID = kBossKind;
    boss->trapNumber = BossFloor::BossNumber;
    boss->gridPosition = kHit0;
    boss->coveredGrids = Arena();
    boss->scenario = 4;
    boss->maxHealth = 3;
    boss->health = 3;
    boss->idleDuration = 1;
    boss->spawnerDuration = 4;
    boss->minSpawnDuration = 2;
    boss->largeSpawnerDuration = 3;
    boss->cannonDuration = 2;
    boss->armsDuration = 3;
    // From here the boss names its helpers by number. The constants are shared with Build, which
    // adds a record under each of them; the cannon is named through its group, not its own trap
    // number.
    boss->bombTrapNumber = kDropper;
    boss->smallSpawnerNumber = BossFloor::SmallSpawnerNumber;
    boss->largeSpawnerNumber = BossFloor::LargeSpawnerNumber;
    boss->cannonGroupNumber = kCannonGroup;
    boss->arm0Number = kArm0;
    boss->arm1Number = kArm1;
    boss->hitGrid0 = kHit0;
    boss->hitGrid1 = kHit1;
    return boss;
}

std::unique_ptr<TrapSpawningTrapElement> Spawner(uint32_t number, PointSet area, uint32_t least,
                                                 uint32_t most, Testing::Cycle cycle) {
    // The first cell is read for the position before the set is moved away below, so the area must
    // not be empty. MakeTrapRecord covers that one cell only, hence the replacement with the whole
    // area.
    auto record = Testing::MakeTrapRecord<TrapSpawningTrapElement>(kSpawnerKind, number,
                                                                   *area.begin(), cycle);
    record->coveredGrids = std::move(area);
    record->spawnTrapDoors = 1;
    record->spawnSpikes = 1;
    record->spawnVortices = 1;
    record->minTraps = least;
    record->maxTraps = most;
    return record;
}

} // namespace

MapBuilder BossFloor::Build() {
    MapBuilder map;
    map.SetName("boss").SetSpawnPoint(Point(48, 48));
    map.SetGrid(MapProperties(Columns * TileSize, Rows * TileSize, TileSize));
    // The two loops both block the corner cells. The walls have to stand before the free
    // rectangles are computed, since those depend on which cells are blocked.
    for (uint32_t column = 0; column < Columns; ++column) {
        map.Block(column, 0).Block(column, Rows - 1);
    }
    for (uint32_t row = 0; row < Rows; ++row) {
        map.Block(0, row).Block(Columns - 1, row);
    }
    map.ComputeFreeRectangles();

    map.AddTrap(BossRecord());
    auto dropper = Testing::MakeTrapRecord(kDropperKind, kDropper, {1, 1}, {1.0f, 0.2f, 0.3f});
    dropper->coveredGrids = Arena();
    map.AddTrap(std::move(dropper));
    map.AddTrap(Spawner(
        SmallSpawnerNumber,
        CellBlock({SmallSpawnerLeft, SmallSpawnerTop}, SmallSpawnerWidth, SmallSpawnerHeight), 4,
        10, {1.0f, 3.0f, 1.0f}));
    // Fourteen columns from 3 end at 16 and eight rows from 3 end at 10, so the boss's hit cells
    // in row 11 stay outside this area.
    map.AddTrap(Spawner(LargeSpawnerNumber, CellBlock({3, 3}, 14, 8), 8, 20, {1.0f, 2.0f, 1.0f}));
    for (const auto& [number, x] : {std::pair{kArm0, 5}, std::pair{kArm1, 14}}) {
        auto arm = Testing::MakeTrapRecord<DelayedTrapElement>(
            kArmKind, number, {static_cast<int16_t>(x), 2}, {1.0f, 0.6f, 0.5f});
        // Starts at row 3 and ends at Rows - 2, the last row inside the wall, so the arms' own row
        // 2 is not covered.
        arm->coveredGrids = CellBlock({1, 3}, Columns - 2, Rows - 4);
        arm->holdDuration = 0.4f;
        map.AddTrap(std::move(arm));
    }
    auto beam = Testing::MakeTrapRecord<LineIntervalTrapElement>(kCannonKind, kCannon, {2, 6},
                                                                 {0.0f, 1.0f, 1.0f});
    beam->length = 6;
    // The beam carries the group's number and the group record lists the beam, so both sides of
    // the link have to change together.
    beam->groupNumber = kCannonGroup;
    map.AddTrap(std::move(beam));
    map.AddGroupedTrap(Testing::MakeGroupRecord(kCannonGroup, {kCannon}));

    // Fires once, one second in, and targets the boss by its trap number.
    map.AddMapEvent(Testing::MakeEvent(
        1, Testing::TimerTrigger(1.0f, 1),
        Testing::MakeActions(Testing::NumberAction(kEnableTrapAction, BossNumber))));
    // Listens for the same trap number, also once, so the exit action is tied to the boss and not
    // to its helper traps.
    map.AddMapEvent(
        Testing::MakeEvent(2, Testing::NumberTrigger(kTrapDisabledTrigger, BossNumber, 1),
                           Testing::MakeActions(Testing::NumberAction(kExitAllAction, 0))));
    return map;
}

} // namespace Zaro
