/*
 * Builds a 16 x 16 map on which a lever acts on the boss while the boss's own spawner is at work.
 * The records refer to each other by number: the boss names its dropper and spawner, and the
 * lever's action names the boss. The long idle time, the spawner's delay and its two cells
 * together set the order of events.
 */
#include "testsupport/elements/BossLeverFloor.h"

#include "content/floors/ElementRecord.h"
#include "core/level/elements/BossElement.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/elements/SwitchElement.h"
#include "testsupport/elements/EventRecords.h"
#include "testsupport/elements/TrapRecords.h"

namespace Zaro::Testing {

MapBuilder BossLeverFloor::Build() {
    MapBuilder map = CellMap(16, 16);
    map.SetSpawnPoint({0, 0});

    auto boss = std::make_unique<BossElement>();
    boss->mapElementID = 10028;
    boss->trapNumber = kBoss;
    boss->coveredGrids = {{12, 12}};
    boss->scenario = 1;
    boss->maxHealth = 3;
    boss->health = 3;
    // The boss idles for the whole probe; only the lever ends it.
    boss->idleDuration = 100;
    boss->spawnerDuration = 8;
    boss->minSpawnDuration = 2;
    boss->bombTrapNumber = kDropper;
    boss->smallSpawnerNumber = kSpawner;
    boss->hitGrid0 = {12, 12};
    boss->hitGrid1 = {13, 12};
    map.AddTrap(std::move(boss));
    map.AddTrap(MakeTrapRecord(10024, kDropper, {8, 8}, {1.0f, 0.2f, 0.3f}));

    // Two seconds of announcement before the doors open, so the unit reaches the lever
    // while the doors are still harmless.
    auto spawner =
        MakeTrapRecord<TrapSpawningTrapElement>(10025, kSpawner, kStartCell, {2.0f, 20.0f, 1.0f});
    spawner->coveredGrids = {kStartCell, kLeverCell};
    spawner->spawnTrapDoors = 1;
    // The count equals the number of covered cells and trap doors are the kind this record turns
    // on, so the lever's cell is meant to get a door whatever is drawn.
    spawner->minTraps = 2;
    spawner->maxTraps = 2;
    map.AddTrap(std::move(spawner));

    auto lever = std::make_unique<SwitchElement>();
    lever->mapElementID = ElementKind::Lever;
    lever->elementNumber = kLever;
    // The position is in pixels, at the centre of a 16-pixel tile: cell (0, 1) gives (8, 24).
    lever->position = {static_cast<int16_t>(kLeverCell.x * 16 + 8),
                       static_cast<int16_t>(kLeverCell.y * 16 + 8)};
    lever->onActions = MakeActions(NumberAction(1, kBoss));
    map.AddMapElement(AsElement(std::move(lever)));
    return map;
}

} // namespace Zaro::Testing
