/*
 * Checks how the trap factory turns map records into runtime traps: the class and effect built for
 * a kind, the errors for unusable records, the cells covered, and the index of delayed spike
 * traps. Most tests write records into a cell map and build an ElementWorld from its bytes, so the
 * import calls the factory. Two others start from an empty map and call the factory directly with
 * a record held in memory, which reaches its errors and its kind table without the import. Nothing
 * here steps the world, so the results concern construction and not timing.
 */
#include "core/elements/traps/DelayedTrap.h"
#include "core/elements/traps/IntervalTrap.h"
#include "core/elements/traps/bombs/Bomb.h"
#include "core/elements/traps/bombs/RatTrap.h"
#include "core/elements/traps/scheduled/MultiScheduledTrap.h"
#include "core/elements/traps/scheduled/ScheduledTrap.h"
#include "core/units/KillIfMoving.h"
#include "core/units/KillThenWait.h"
#include "core/units/RatTrapEffect.h"
#include "core/units/SlowEffects.h"
#include "core/units/VortexEffect.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/elements/TrapRecords.h"
#include "content/floors/MapBuilder.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <typeindex>

namespace Zaro {
namespace {

using GeometryLib::Point;
using Testing::Cycle;
using Testing::ElementWorld;
using Testing::MakeTrapRecord;

// Cycle times given to the interval and delayed records. They fill the records, but no test in
// this file steps through them.
constexpr Cycle kCycle{0.0f, 0.2f, 0.3f};
const Point kCell{5, 5};

using RecordMaker = std::function<MapBuilder::Record(uint32_t kind)>;

// The template fixes the record class while the kind arrives with the call, so a row can pair a
// kind with a class that does not belong to it.
template <typename Record> RecordMaker Make() {
    return [](uint32_t kind) -> MapBuilder::Record {
        auto record = MakeTrapRecord<Record>(kind, 1, kCell, kCycle);
        // The branch is resolved at compile time, so length is named only for the class that has
        // it. A line of length 0 covers no cell, and the check that kCell lists the trap would
        // then fail.
        if constexpr (std::is_same_v<Record, LineIntervalTrapElement>) {
            record->length = 1;
        }
        if constexpr (std::is_same_v<Record, RadialTrapElement>) {
            // On 16-pixel tiles, 4 is a quarter of a tile, enough for the trap's own cell.
            record->radius = 4;
        }
        return record;
    };
}

// The scheduled records carry no interval cycle.
template <typename Record> RecordMaker MakeScheduled() {
    // Coverage is filled in by hand because the position check looks the trap up on kCell. No
    // timeline entries are added, as only construction is looked at.
    return [](uint32_t kind) -> MapBuilder::Record {
        auto record = std::make_unique<Record>();
        record->mapElementID = kind;
        record->trapNumber = 1;
        record->gridPosition = kCell;
        record->coveredGrids = {kCell};
        return record;
    };
}

TEST(TrapFactoryTest, EachKindBuildsItsClassWithItsEffect) {
    // type_index is used because it can be stored in a row and compared. It matches the exact
    // class, so a derived trap or effect does not pass for its base.
    struct Row {
        uint32_t kind;
        RecordMaker record;
        std::type_index trap;
        std::type_index effect;
        // The death a unit on the trap's cell dies, for the kinds that kill whoever they touch.
        PlayerState death;
    };
    const std::type_index interval = typeid(IntervalTrap);
    const std::type_index kill = typeid(SlowStopKillThenWait);
    // Rows with PlayerState::None skip the unit check further down, because their effects do not
    // kill on touch.
    const Row rows[] = {
        {10003, Make<IntervalTrapElement>(), interval, kill, PlayerState::FallDeath},
        {10022, Make<IntervalTrapElement>(), interval, kill, PlayerState::SpikeDeath},
        {10039, Make<FourPanelTrapDoorElement>(), interval, kill, PlayerState::FallDeath},
        {10004, Make<IntervalTrapElement>(), interval, typeid(TimedSlow), PlayerState::None},
        {10005, Make<IntervalTrapElement>(), interval, typeid(Slow), PlayerState::None},
        {10006, Make<DelayedTrapElement>(), typeid(DelayedTrap), kill, PlayerState::SpikeDeath},
        {10014, Make<RadialTrapElement>(), interval, typeid(VortexEffect), PlayerState::None},
        {10015, Make<IntervalTrapElement>(), interval, typeid(KillIfMoving), PlayerState::None},
        {10026, Make<LineIntervalTrapElement>(), typeid(LineIntervalTrap), kill,
         PlayerState::ExplodeDeath},
        {10058, Make<LineIntervalTrapElement>(), typeid(LineIntervalTrap), kill,
         PlayerState::ExplodeDeath},
        {10059, Make<LineIntervalTrapElement>(), typeid(LineIntervalTrap), kill,
         PlayerState::ExplodeDeath},
        {10060, Make<LineIntervalTrapElement>(), typeid(LineIntervalTrap), kill,
         PlayerState::ExplodeDeath},
        {10016, MakeScheduled<ScheduledTrapElement>(), typeid(ScheduledTrap), kill,
         PlayerState::FallDeath},
        {10017, MakeScheduled<ScheduledTrapElement>(), typeid(ScheduledTrap), kill,
         PlayerState::SpikeDeath},
        {10021, MakeScheduled<ScheduledTrapElement>(), typeid(ScheduledTrap), kill,
         PlayerState::FallDeath},
        {10061, MakeScheduled<MultiScheduledTrapElement>(), typeid(MultiScheduledTrap), kill,
         PlayerState::FallDeath},
        {10023, Make<DelayedTrapElement>(), typeid(Bomb), kill, PlayerState::ExplodeDeath},
        {10029, Make<IntervalTrapElement>(), typeid(BombableIntervalTrap), kill,
         PlayerState::FallDeath},
        {10009, Make<RatTrapElement>(), typeid(RatTrap), typeid(RatTrapEffect), PlayerState::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        MapBuilder map = Testing::CellMap(64, 64);
        map.AddTrap(row.record(row.kind));
        ElementWorld world(map.BuildBytes());
        Trap& trap = world.TrapByNumber(1);
        EXPECT_EQ(std::type_index(typeid(trap)), row.trap);
        // typeid on a reference to a polymorphic object gives the class of the object itself, not
        // the declared type, which is what the row names.
        const auto& effect = *trap.GetEffect();
        EXPECT_EQ(std::type_index(typeid(effect)), row.effect);
        EXPECT_FALSE(trap.IsEnabled());
        // Comparing the whole list shows that the cell holds this trap once and nothing else.
        EXPECT_EQ(world.GetPositionTrigger().GetElements(kCell),
                  std::vector<InteractiveMapElement*>{&trap});
        // The effect is applied directly to the unit, so the death can be checked while the trap
        // is still disabled and without waiting for its cycle.
        if (row.death != PlayerState::None) {
            SteerableUnit& unit = world.AddUnit(1, world.GetWorld().CellCentre(kCell.x, kCell.y));
            EXPECT_TRUE(trap.GetEffect()->Apply(&unit)->applied);
            EXPECT_EQ(unit.steerable.GetStateManager().GetOvertakeState(), row.death);
        }
    }
}

// The import puts the record's position and kind in front of the factory's text. Positions count
// from 0, so the trap numbered 1 is reported as "trap 0 (kind 10010): Not yet Implemented".
TEST(TrapFactoryTest, KindsWithoutARowOrWithTheWrongRecordEndTheImport) {
    struct Row {
        const char* name;
        uint32_t kind;
        RecordMaker record;
        const char* message;
    };
    const Row rows[] = {
        {"kind 10007, read as a delayed-trap record, is no rat-trap record", 10007,
         Make<DelayedTrapElement>(), "Wrong trap item!"},
        {"kind 10008 likewise", 10008, Make<DelayedTrapElement>(), "Wrong trap item!"},
        {"kind 10010 has no runtime class", 10010, Make<DelayedTrapElement>(),
         "Not yet Implemented"},
        {"kind 10011 has no runtime class", 10011, Make<DelayedTrapElement>(),
         "Not yet Implemented"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapBuilder map = Testing::CellMap(64, 64);
        map.AddTrap(row.record(row.kind));
        // The refusal names the record: the first trap, of its kind.
        EXPECT_EQ(Testing::ErrorText([&] { ElementWorld world(map.BuildBytes()); }),
                  "trap 0 (kind " + std::to_string(row.kind) + "): " + row.message);
    }
}

// Create is called without an import around it, so the expected messages carry no "trap 0 (kind
// ...)" prefix.
TEST(TrapFactoryTest, ACreatorRefusesARecordOfTheWrongClassWithItsText) {
    ElementWorld world(Testing::CellMap(64, 64).BuildBytes());
    struct Row {
        uint32_t kind;
        RecordMaker record;
        const char* message;
    };
    // A plain trap record is of no interval class at all.
    const RecordMaker plain = [](uint32_t kind) -> MapBuilder::Record {
        // Only the kind is set, so the refusal cannot depend on other values. This same record
        // gives "Wrong trap item!" under 10003 but "Not yet Implemented" under 10002, so an
        // unknown kind is reported as such whatever its record class.
        auto record = std::make_unique<TrapElement>();
        record->mapElementID = kind;
        return record;
    };
    const Row rows[] = {
        {10014, Make<IntervalTrapElement>(), "Not vortex trap element"},
        {10026, Make<IntervalTrapElement>(), "not line element"},
        {10058, Make<IntervalTrapElement>(), "not line element"},
        {10006, Make<IntervalTrapElement>(), "Wrong trap item!"},
        {10016, Make<IntervalTrapElement>(), "not scheduled trap element"},
        {10061, MakeScheduled<ScheduledTrapElement>(), "not multi scheduled trap element"},
        {10009, Make<IntervalTrapElement>(), "Wrong trap item!"},
        {10023, plain, "Wrong trap item!"},
        {10029, plain, "Wrong trap item!"},
        {10003, plain, "Wrong trap item!"},
        {10002, plain, "Not yet Implemented"},
        {10012, plain, "Not yet Implemented"},
        {0, plain, "Not yet Implemented"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        // The local keeps ownership, since Create gets only a raw pointer and the record has to
        // live through the call.
        const MapBuilder::Record record = row.record(row.kind);
        auto* trap = dynamic_cast<TrapElement*>(record.get());
        EXPECT_EQ(Testing::ErrorText([&] { world.GetTrapFactory().Create(trap); }), row.message);
    }
}

// Lengths and radii come straight from map data, so the rows include values far beyond the 64 by
// 64 map. The cell count catches coverage that is too large, and the sample cells catch coverage
// in the wrong place.
TEST(TrapFactoryTest, CoverageBuiltFromMapValuesStaysOnTheMap) {
    constexpr float kHuge = 1e9f;
    struct Row {
        const char* name;
        std::function<MapBuilder::Record()> record;
        std::size_t cells;
        std::vector<Point> sample;
    };
    const Row rows[] = {
        {"a line of 3 at (4, 9) runs down from its position",
         [] {
             auto line = MakeTrapRecord<LineIntervalTrapElement>(10026, 1, {4, 9}, kCycle);
             // A line runs towards lower y: length 3 from row 9 covers rows 9, 8 and 7.
             line->length = 3;
             return line;
         },
         3,
         {{4, 9}, {4, 8}, {4, 7}}},
        {"a line running off the bottom of the map is cut at row 0",
         [] {
             auto line = MakeTrapRecord<LineIntervalTrapElement>(10059, 1, {4, 1}, kCycle);
             // Only rows 1 and 0 exist from here down; the other three cells would be at rows -1
             // to -3.
             line->length = 5;
             return line;
         },
         2,
         {{4, 1}, {4, 0}}},
        {"a line of the largest length covers its column and no more",
         [] {
             auto line = MakeTrapRecord<LineIntervalTrapElement>(10026, 1, {4, 9}, kCycle);
             // Rows 9 to 0 give 10 cells. Subtracting this length from the row in 32 bits would
             // wrap, and walking it cell by cell would take over four billion steps, so the cut
             // has to come from the map's edge.
             line->length = std::numeric_limits<uint32_t>::max();
             return line;
         },
         10,
         {{4, 9}, {4, 0}}},
        {"a line of length 0 covers nothing",
         [] {
             // The length is left at the record's default, which this row relies on being 0.
             return MakeTrapRecord<LineIntervalTrapElement>(10026, 1, {4, 9}, kCycle);
         },
         0,
         {}},
        {"a vortex of radius 40 on 16-pixel tiles reaches 2 cells around",
         [] {
             auto vortex = MakeTrapRecord<RadialTrapElement>(10014, 1, {10, 10}, kCycle);
             // 40 / 16 is 2.5, which counts as 2 whole cells each way: columns and rows 8 to 12,
             // or 5 * 5 = 25 cells. The corner (8, 8) is included, so the coverage is a square and
             // not a circle.
             vortex->radius = 40;
             return vortex;
         },
         25,
         {{8, 8}, {12, 12}, {10, 10}}},
        {"a vortex of a huge radius covers the map and no more",
         [] {
             auto vortex = MakeTrapRecord<RadialTrapElement>(10014, 1, {10, 10}, kCycle);
             // This is millions of tiles in each direction, so the expected 64 * 64 = 4096 cells
             // come from clipping to the map.
             vortex->radius = kHuge;
             return vortex;
         },
         64 * 64,
         {{0, 0}, {63, 63}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapBuilder map = Testing::CellMap(64, 64);
        map.AddTrap(row.record());
        ElementWorld world(map.BuildBytes());
        Trap& trap = world.TrapByNumber(1);
        // Coverage is read from the record in the world's map. The sample loop then checks that
        // the position trigger and the trap lookup agree with it; for the empty line only the size
        // is checked.
        const PointSet& covered = world.GetMap().trapElements.front()->coveredGrids;
        EXPECT_EQ(covered.size(), row.cells);
        for (const Point& cell : row.sample) {
            EXPECT_EQ(covered.count(cell), 1u) << cell.x << ", " << cell.y;
            EXPECT_EQ(world.GetPositionTrigger().GetElements(cell),
                      std::vector<InteractiveMapElement*>{&trap});
            EXPECT_EQ(world.GetTraps().GetTrapByCoverage(cell), std::vector<Trap*>{&trap});
        }
    }
}

// The two traps share a cell and differ only in number and hidden flag. Both must be listed there,
// so being hidden does not take a trap out of the position trigger.
TEST(TrapFactoryTest, AHiddenRecordBuildsAHiddenTrap) {
    MapBuilder map = Testing::CellMap(64, 64);
    auto hidden = MakeTrapRecord(10003, 1, kCell, kCycle);
    hidden->hidden = 1;
    map.AddTrap(std::move(hidden));
    map.AddTrap(MakeTrapRecord(10003, 2, kCell, kCycle));
    ElementWorld world(map.BuildBytes());
    EXPECT_EQ(world.TrapByNumber(1).GetState()->hidden, 1);
    EXPECT_EQ(world.TrapByNumber(2).GetState()->hidden, 0);
    EXPECT_EQ(world.GetPositionTrigger().GetElements(kCell).size(), 2u);
}

// Trap 2 shares its cell with trap 1 and must not replace it, so three traps leave two entries in
// the index.
TEST(TrapFactoryTest, TheFirstDelayedSpikeTrapOnACellKeepsTheSpikeIndex) {
    MapBuilder map = Testing::CellMap(64, 64);
    map.AddTrap(MakeTrapRecord<DelayedTrapElement>(10006, 1, kCell, kCycle));
    map.AddTrap(MakeTrapRecord<DelayedTrapElement>(10006, 2, kCell, kCycle));
    map.AddTrap(MakeTrapRecord<DelayedTrapElement>(10006, 3, {6, 6}, kCycle));
    ElementWorld world(map.BuildBytes());
    const TrapFactory::SpikeTraps& spikes = world.GetTrapFactory().GetSpikeTraps();
    // ASSERT ends the test here on a wrong size, before the lookups by cell.
    ASSERT_EQ(spikes.size(), 2u);
    EXPECT_EQ(spikes.at(kCell), &world.TrapByNumber(1));
    EXPECT_EQ(spikes.at({6, 6}), &world.TrapByNumber(3));
}

TEST(TrapFactoryTest, ALaterRowBuildsAKindThatHadNone) {
    ElementWorld world(Testing::CellMap(64, 64).BuildBytes());
    TrapFactory& factory = world.GetTrapFactory();
    // The kind built below is 10031, the second bound, so the test also shows that this bound is
    // included.
    factory.AddKinds(10030, 10031, [](TrapFactory&, TrapElement& trap) -> std::unique_ptr<Trap> {
        auto& record = TrapFactory::RecordAs<IntervalTrapElement>(trap);
        return std::make_unique<IntervalTrap>(&record, nullptr);
    });
    auto record = MakeTrapRecord(10031, 1, kCell, kCycle);
    // The trap is a temporary that is gone after this statement, while the record stays with the
    // test. That keeps the pointer compared on the next line valid.
    EXPECT_NE(dynamic_cast<IntervalTrap*>(factory.Create(record.get()).get()), nullptr);
    EXPECT_EQ(factory.GetCurrentRecord(), record.get());
}

} // namespace
} // namespace Zaro
