#include "testsupport/elements/BossFightFloor.h"

#include "core/level/elements/BossElement.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "testsupport/elements/EventRecords.h"
#include "testsupport/elements/TrapRecords.h"
#include "content/floors/FloorRecords.h"

namespace Zaro::Testing {
namespace {

using GeometryLib::Point;
using Cells = std::set<Point>;

// The cells of columns `x0` to `x1` and rows `y0` to `y1`, both included.
Cells Block(int16_t x0, int16_t x1, int16_t y0, int16_t y1) {
    return CellBlock(Point(x0, y0), static_cast<int16_t>(x1 - x0 + 1),
                     static_cast<int16_t>(y1 - y0 + 1));
}

std::unique_ptr<BossElement> BossRecord(uint8_t scenario, uint8_t health) {
    auto boss = std::make_unique<BossElement>();
    boss->mapElementID = BossKind(scenario);
    boss->trapNumber = BossFightFloor::kBoss;
    boss->gridPosition = BossFightFloor::kSeat;
    boss->coveredGrids = BossFightFloor::BossCells();
    boss->scenario = scenario;
    boss->maxHealth = health;
    boss->health = health;
    boss->idleDuration = BossFightFloor::kIdle;
    boss->spawnerDuration = BossFightFloor::kSpawnerPhase;
    boss->minSpawnDuration = BossFightFloor::kMinSpawn;
    boss->largeSpawnerDuration = BossFightFloor::kLargeSpawnerPhase;
    boss->cannonDuration = BossFightFloor::kCannons;
    boss->armsDuration = BossFightFloor::kArms;
    boss->bombTrapNumber = BossFightFloor::kBombDropper;
    boss->smallSpawnerNumber = BossFightFloor::kSmallSpawner;
    boss->largeSpawnerNumber = BossFightFloor::kLargeSpawner;
    boss->cannonGroupNumber = BossFightFloor::kCannonGroup;
    boss->arm0Number = BossFightFloor::kArm0;
    boss->arm1Number = BossFightFloor::kArm1;
    boss->hitGrid0 = BossFightFloor::kHit0;
    boss->hitGrid1 = BossFightFloor::kHit1;
    return boss;
}

// Draws as many traps as the spawner may place, so that every draw of the count gives the
// same count.
std::unique_ptr<TrapSpawningTrapElement> SpawnerRecord(uint32_t number, const Cells& cells,
                                                       Cycle cycle, bool vortices) {
    auto record = MakeTrapRecord<TrapSpawningTrapElement>(10025, number, *cells.begin(), cycle);
    record->coveredGrids = cells;
    record->spawnTrapDoors = 1;
    record->spawnSpikes = 1;
    record->spawnVortices = vortices ? 1 : 0;
    record->minTraps = static_cast<uint32_t>(cells.size());
    record->maxTraps = record->minTraps;
    return record;
}

} // namespace

Cells BossFightFloor::BossCells() {
    return Block(14, 16, 14, 15);
}

Cells BossFightFloor::SmallSpawnerCells() {
    return Block(4, 7, 4, 6);
}

Cells BossFightFloor::LargeSpawnerCells() {
    return Block(2, 5, 18, 20);
}

Cells BossFightFloor::ArmCells(uint32_t arm) {
    return arm == 0 ? Block(4, 5, 4, 6) : Block(6, 7, 4, 6);
}

uint32_t BossKind(uint8_t scenario) {
    switch (scenario) {
    case 2:
        return 10049;
    case 3:
        return 10050;
    case 4:
        return 10051;
    default:
        return 10028;
    }
}

MapBuilder BuildBossFightFloor(uint8_t scenario, uint8_t health) {
    MapBuilder map = CellMap(24, 24);
    map.SetSpawnPoint({10, 10});
    map.AddTrap(BossRecord(scenario, health));

    // Each bomb falls for a second, explodes for 0.2 s and smokes for 0.3 s.
    auto dropper = MakeTrapRecord(10024, BossFightFloor::kBombDropper, BossFightFloor::kSmallSetOff,
                                  {1.0f, 0.2f, 0.3f});
    dropper->coveredGrids = BossFightFloor::SmallSpawnerCells();
    map.AddTrap(std::move(dropper));
    // The small spawner's traps run for 5 s, long enough for a bomb dropped on a trap door as
    // it closes to meet it open again; the large spawner's run fits in its phase.
    map.AddTrap(SpawnerRecord(BossFightFloor::kSmallSpawner, BossFightFloor::SmallSpawnerCells(),
                              {0.5f, 5.0f, 0.5f}, false));
    map.AddTrap(SpawnerRecord(BossFightFloor::kLargeSpawner, BossFightFloor::LargeSpawnerCells(),
                              {0.5f, 1.5f, 0.5f}, true));

    // Each arm waits 1 s, follows for 0.5 s, comes down for 0.4 s and stays down for 0.6 s.
    for (uint32_t arm = 0; arm < 2; ++arm) {
        auto record = MakeTrapRecord<DelayedTrapElement>(
            10027, arm == 0 ? BossFightFloor::kArm0 : BossFightFloor::kArm1,
            arm == 0 ? BossFightFloor::kArm0Position : BossFightFloor::kArm1Position,
            {1.0f, 0.6f, 0.5f});
        record->holdDuration = 0.4f;
        record->coveredGrids = BossFightFloor::ArmCells(arm);
        map.AddTrap(std::move(record));
    }

    for (const uint32_t number : {BossFightFloor::kCannon0, BossFightFloor::kCannon1}) {
        auto beam = MakeTrapRecord<LineIntervalTrapElement>(
            10026, number, {static_cast<int16_t>(3 + number), 22}, {0.0f, 1.0f, 1.0f});
        beam->length = 1;
        beam->groupNumber = BossFightFloor::kCannonGroup;
        map.AddTrap(std::move(beam));
    }
    map.AddGroupedTrap(MakeGroupRecord(BossFightFloor::kCannonGroup,
                                       {BossFightFloor::kCannon0, BossFightFloor::kCannon1}));

    map.AddMapEvent(MakeEvent(BossFightFloor::kDefeatEvent,
                              NumberTrigger(7, BossFightFloor::kBoss, 1),
                              MakeActions(NumberAction(37, 0))));
    return map;
}

} // namespace Zaro::Testing
