#include "core/elements/boss/Boss.h"

#include "core/elements/states/BossState.h"
#include "core/elements/traps/bombs/Bomb.h"
#include "core/elements/traps/spawning/FollowSpawningTrap.h"
#include "core/elements/traps/spawning/TrapSpawningTrap.h"
#include "core/level/elements/BossElement.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "foundation/utilities/BinaryStream.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/elements/EventRecords.h"
#include "testsupport/elements/TrapRecords.h"

#include <gtest/gtest.h>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::Point;
using Testing::ElementWorld;
using Testing::MakeTrapRecord;
using Bytes = std::vector<unsigned char>;

// The cell of the spawned trap door, on which the bombs are dropped; a cell of the boss on
// which a unit is safe; the boss's hit cells.
const Point kDoorCell{6, 6};
const Point kSafeCell{8, 6};
const Point kHit0{12, 12};
const Point kHit1{13, 12};

constexpr uint32_t kBoss = 1, kDropper = 2, kSmall = 3, kLarge = 4, kArm0 = 5, kArm1 = 6,
                   kCannon = 7, kCannonGroup = 10;

std::unique_ptr<BossElement> BossRecord(uint8_t scenario, uint8_t health) {
    auto boss = std::make_unique<BossElement>();
    boss->mapElementID = 10028;
    boss->trapNumber = kBoss;
    boss->coveredGrids = {kDoorCell, kSafeCell, kHit0, kHit1};
    boss->scenario = scenario;
    boss->maxHealth = 3;
    boss->health = health;
    boss->idleDuration = 1;
    boss->spawnerDuration = 8;
    boss->minSpawnDuration = 2;
    boss->largeSpawnerDuration = 2;
    boss->cannonDuration = 4;
    boss->armsDuration = 2;
    boss->bombTrapNumber = kDropper;
    boss->smallSpawnerNumber = kSmall;
    boss->largeSpawnerNumber = kLarge;
    boss->cannonGroupNumber = kCannonGroup;
    boss->arm0Number = kArm0;
    boss->arm1Number = kArm1;
    boss->hitGrid0 = kHit0;
    boss->hitGrid1 = kHit1;
    return boss;
}

std::unique_ptr<TrapSpawningTrapElement> DoorSpawner(uint32_t number, Point cell) {
    auto record = MakeTrapRecord<TrapSpawningTrapElement>(10025, number, cell, {0.5f, 20.0f, 1.0f});
    record->spawnTrapDoors = 1;
    // Every covered cell gets a door, whatever the draws.
    record->minTraps = 1;
    record->maxTraps = 1;
    return record;
}

// A boss floor built with the map builder: the boss, its bomb dropper over the cell of the
// small spawner's one trap door, a large spawner, a cannon group of one beam and two arms.
// Defeating the boss (the disabling of its number) runs an exit action.
MapBuilder BossMap(uint8_t scenario, uint8_t health) {
    MapBuilder map = Testing::CellMap(16, 16);
    map.SetSpawnPoint({8, 8});
    map.AddTrap(BossRecord(scenario, health));
    map.AddTrap(MakeTrapRecord(10024, kDropper, kDoorCell, {1.0f, 0.2f, 0.3f}));
    map.AddTrap(DoorSpawner(kSmall, kDoorCell));
    map.AddTrap(DoorSpawner(kLarge, {1, 1}));
    for (const auto& [number, x] : {std::pair{kArm0, 2}, std::pair{kArm1, 4}}) {
        auto arm = MakeTrapRecord<DelayedTrapElement>(10027, number, {static_cast<int16_t>(x), 10},
                                                      {1.0f, 0.6f, 0.5f});
        arm->holdDuration = 0.4f;
        map.AddTrap(std::move(arm));
    }
    auto beam = MakeTrapRecord<LineIntervalTrapElement>(10026, kCannon, {14, 14}, {0, 1, 1});
    beam->length = 1;
    beam->groupNumber = kCannonGroup;
    map.AddTrap(std::move(beam));
    map.AddGroupedTrap(Testing::MakeGroupRecord(kCannonGroup, {kCannon}));
    map.AddMapEvent(Testing::MakeEvent(40, Testing::NumberTrigger(7, kBoss, 1),
                                       Testing::MakeActions(Testing::NumberAction(37, 0))));
    return map;
}

Bytes StateBytes(Boss& boss) {
    Zavediduver::BinaryStream stream;
    boss.GetState()->Serialize(stream);
    return Bytes(stream.GetBuffer().begin(), stream.GetBuffer().end());
}

TEST(BossTest, TheBossStateIsHiddenStateAndHealth) {
    BossState state;
    state.state = 7;
    state.health = 3;
    Zavediduver::BinaryStream stream;
    state.Serialize(stream);
    EXPECT_EQ(Bytes(stream.GetBuffer().begin(), stream.GetBuffer().end()), (Bytes{0, 7, 3}));
    const Bytes bytes{1, 10, 2};
    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    const auto read = BossState::Deserialize(in);
    EXPECT_EQ(read->hidden, 1);
    EXPECT_EQ(read->state, 10);
    EXPECT_EQ(read->health, 2);
    EXPECT_TRUE(*read != static_cast<const InteractiveMapElementState&>(state));
    EXPECT_TRUE(*read->Clone() == *read);
}

// Bombs fall on the unit's cell until one lands in the open spawned trap door; the boss then
// pauses 2 s, disables itself, and the event on its number sends every player out.
TEST(BossTest, AHeadlessFightEndsWithEveryUnitLeaving) {
    ElementWorld world(BossMap(4, 1).BuildBytes());
    world.SetExitTogether(true);
    auto& boss = dynamic_cast<Boss&>(world.TrapByNumber(kBoss));
    world.AddUnit(1, world.GetWorld().CellCentre(kDoorCell.x, kDoorCell.y));
    world.AddUnit(2, world.GetWorld().CellCentre(2, 2));
    boss.Enable();
    EXPECT_EQ(boss.GetCurrentScenario(), 1u);
    EXPECT_EQ(StateBytes(boss), (Bytes{0, 0, 1}));

    // The unit waits on a cell of the boss. It sets the small spawner off, and steps onto the
    // door cell just after the door has closed, so that the bomb dropped there 2 s later meets
    // the door open again.
    auto& spawner = dynamic_cast<TrapSpawningTrap&>(world.TrapByNumber(kSmall));
    auto& dropper = dynamic_cast<FollowSpawningTrap&>(world.TrapByNumber(kDropper));
    EIntervalTrapState doorBefore = EIntervalTrapState::Off;
    for (int step = 0; step < 6000 && boss.GetHealth() > 0; ++step) {
        EIntervalTrapState door = EIntervalTrapState::Off;
        if (!spawner.GetSpawnedTraps().empty()) {
            door = dynamic_cast<BaseIntervalTrap&>(*spawner.GetSpawnedTraps().begin()->second.trap)
                       .GetTrapState();
        }
        const bool justClosed =
            door == EIntervalTrapState::Exit && doorBefore == EIntervalTrapState::Active;
        const bool setOff = spawner.IsEnabled() && spawner.IsWaiting();
        const Point cell = justClosed || setOff ? kDoorCell : kSafeCell;
        world.PlaceUnit(1, cell.x, cell.y);
        doorBefore = door;
        world.Step();
    }
    ASSERT_EQ(boss.GetHealth(), 0) << "no bomb fell into the door";
    EXPECT_EQ(StateBytes(boss), (Bytes{0, 6, 0}));
    EXPECT_FALSE(dropper.IsEnabled());
    ASSERT_EQ(spawner.GetSpawnedTraps().size(), 1u);
    EXPECT_FALSE(
        spawner.GetSpawnedTraps().begin()->second.trap->IsEnabled() &&
        !dynamic_cast<BombableIntervalTrap&>(*spawner.GetSpawnedTraps().begin()->second.trap)
             .IsBlownUp());

    // Two seconds of the boss's time with a unit on its cells, then it is defeated.
    for (int i = 0; i < 100 && boss.IsEnabled(); ++i) {
        world.PlaceUnit(1, kSafeCell.x, kSafeCell.y);
        world.Step();
        if (boss.IsEnabled()) {
            EXPECT_EQ(boss.GetBossState()->state, 6);
        }
    }
    EXPECT_FALSE(boss.IsEnabled());
    EXPECT_TRUE(spawner.GetSpawnedTraps().empty()) << "the boss reset its spawner";
    world.Step();
    world.GetWorld().GetUnits().ForAllUnitsDo([](unsigned int client, SteerableUnit& unit) {
        EXPECT_EQ(unit.steerable.GetStateManager().GetOvertakeState(), PlayerState::Exit)
            << "client " << client;
    });
}

TEST(BossTest, EnableNamesTheFirstConductedTrapThatIsMissing) {
    struct Row {
        const char* name;
        uint8_t scenario;
        uint32_t BossElement::*field;
        uint32_t number;
        const char* message;
    };
    const Row rows[] = {
        {"arm 0 is a spawner", 4, &BossElement::arm0Number, kSmall, "boss not valid arm 0 trap"},
        {"arm 1 is missing", 4, &BossElement::arm1Number, 99, "boss not valid arm 1 trap"},
        {"the large spawner is an arm", 3, &BossElement::largeSpawnerNumber, kArm0,
         "boss not valid large trap spawner trap"},
        {"the cannon group is a trap", 2, &BossElement::cannonGroupNumber, kCannon,
         "boss not valid canon trap group"},
        {"the small spawner is the dropper", 1, &BossElement::smallSpawnerNumber, kDropper,
         "boss not valid small trap spawner trap"},
        {"the dropper is a spawner", 1, &BossElement::bombTrapNumber, kLarge,
         "boss not valid bomb trap"},
        {"all there", 4, &BossElement::bombTrapNumber, kDropper, "no error"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ElementWorld world(BossMap(row.scenario, 3).BuildBytes());
        auto& boss = dynamic_cast<Boss&>(world.TrapByNumber(kBoss));
        boss.GetBossElement()->*row.field = row.number;
        EXPECT_EQ(Testing::ErrorText([&] { boss.Enable(); }), row.message);
        EXPECT_EQ(boss.IsEnabled(), std::string(row.message) == "no error");
    }
}

TEST(BossTest, ScenarioZeroWiresNothingAndKillsOnItsHitCells) {
    ElementWorld world(BossMap(0, 3).BuildBytes());
    auto& boss = dynamic_cast<Boss&>(world.TrapByNumber(kBoss));
    boss.Enable();
    EXPECT_EQ(boss.GetCurrentScenario(), 0u);
    world.AddUnit(1, world.GetWorld().CellCentre(kSafeCell.x, kSafeCell.y));
    world.Step(100);
    EXPECT_EQ(boss.GetBossState()->state, 0);
    EXPECT_TRUE(boss.ShouldInteract(kHit0, nullptr));
    EXPECT_TRUE(boss.ShouldInteract(kHit1, nullptr));
    EXPECT_FALSE(boss.ShouldInteract(kSafeCell, nullptr));
}

TEST(BossTest, HealthStaysWithinZeroAndItsMaximum) {
    ElementWorld world(BossMap(1, 3).BuildBytes());
    auto& boss = dynamic_cast<Boss&>(world.TrapByNumber(kBoss));
    boss.IncrementHealth();
    EXPECT_EQ(boss.GetHealth(), 3);
    for (int i = 0; i < 5; ++i) {
        boss.DecrementHealth();
    }
    EXPECT_EQ(boss.GetHealth(), 0);
    boss.IncrementHealth();
    EXPECT_EQ(boss.GetHealth(), 1);
}

TEST(BossTest, ARecordBeyondTheArmsIsRefusedAtImport) {
    EXPECT_EQ(Testing::ErrorText([] { ElementWorld world(BossMap(5, 3).BuildBytes()); }),
              "trap 0 (kind 10028): boss scenario above 4");
}

TEST(BossTest, WithoutAUnitOnItsCellsTheFirstScenarioStandsStill) {
    ElementWorld world(BossMap(2, 3).BuildBytes());
    auto& boss = dynamic_cast<Boss&>(world.TrapByNumber(kBoss));
    boss.Enable();
    world.Step(200);
    EXPECT_EQ(boss.GetBossState()->state, 0);
    boss.TurnOnAlwaysUpdate();
    world.Step();
    EXPECT_EQ(boss.GetBossState()->state, 1);
    // Units on a hit cell die in scenario 1, not during the cannons.
    EXPECT_TRUE(boss.ShouldInteract(kHit0, nullptr));
}

} // namespace
} // namespace Zaro
