/*
 * Tests traps that spawn other traps or strike a cell where a unit was seen, from their saved
 * bytes to their run over time. A trap is enabled, set off through ShouldInteract and driven by
 * Update in fixed steps, so a phase ends at the first step that reaches its limit. Spawning traps
 * get new traps from a TrapSpawner, keep them with their records by number and give them back by
 * that number. A spawner's index of its traps is shared by address, so it must be empty once those
 * traps are gone. Draws and spawner answers are scripted where exact counts matter.
 */
#include "core/elements/NullEffect.h"
#include "core/elements/actions/TrapCommands.h"
#include "core/elements/states/SpawningIntervalTrapState.h"
#include "core/elements/traps/IntervalTrap.h"
#include "core/elements/traps/TrapManager.h"
#include "core/elements/traps/bombs/Bomb.h"
#include "core/elements/traps/bombs/RatTrap.h"
#include "core/elements/traps/spawning/FollowHitTrap.h"
#include "core/elements/traps/spawning/FollowSpawningTrap.h"
#include "core/elements/traps/spawning/TrapSpawningTrap.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "foundation/utilities/BinaryStream.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/TimeSpans.h"
#include "testsupport/elements/TrapRecords.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::Point;
using Testing::ElementWorld;
using Testing::MakeTrapRecord;
using Bytes = std::vector<unsigned char>;

constexpr float kStep = 0.03f;

Bytes Write(const Zavediduver::Serializable& record) {
    Zavediduver::BinaryStream stream;
    record.Serialize(stream);
    return Bytes(stream.GetBuffer().begin(), stream.GetBuffer().end());
}

SpawnedIntervalTrapState Spawned(Point cell, uint32_t kind, uint32_t number, uint8_t hidden,
                                 EIntervalTrapState state) {
    SpawnedIntervalTrapState entry;
    entry.cell = cell;
    entry.kind = kind;
    entry.trapNumber = number;
    entry.state.hidden = hidden;
    entry.state.state = state;
    return entry;
}

TEST(SpawningStateTest, ASpawningStateListsItsTrapsAfterTheirCount) {
    SpawningIntervalTrapState empty;
    empty.hidden = 1;
    EXPECT_EQ(Write(empty), (Bytes{0, 0, 0, 0})) << "the hidden byte is not written";

    SpawningIntervalTrapState two;
    two.spawnedTraps = {Spawned({3, 7}, 10029, 41, 1, EIntervalTrapState::Off),
                        Spawned({-1, 2}, 10006, 42, 0, EIntervalTrapState::Active)};
    const Bytes bytes = Write(two);
    // 4 bytes for the count and 14 for each entry: y and x in 2 bytes each, kind and number in 4
    // each, then one byte for hidden and one for the state. 4 + 2 * 14 = 32, and the 18 bytes
    // compared below are the count and the first entry.
    EXPECT_EQ(bytes.size(), 32u);
    EXPECT_EQ(two.GetReadSize(), 32u);
    // Low bytes come first and y stands before x: cell (3, 7) is 07 00 03 00, kind 10029 is 0x272d
    // and so 2d 27 00 00, number 41 is 29 00 00 00.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 18),
              (Bytes{0x02, 0x00, 0x00, 0x00, 0x07, 0x00, 0x03, 0x00, 0x2d, 0x27, 0x00, 0x00, 0x29,
                     0x00, 0x00, 0x00, 0x01, 0x03}));

    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    const auto read = SpawningIntervalTrapState::Deserialize(in);
    EXPECT_TRUE(in.AtEnd());
    const InteractiveMapElementState& written = two;
    EXPECT_TRUE(*read == written);
    EXPECT_EQ(read->spawnedTraps[1].cell, (Point{-1, 2}));
    SpawningIntervalTrapState other = two;
    other.hidden = 0;
    EXPECT_TRUE(other == written) << "hidden bytes are not compared";
    other.spawnedTraps[1].state.state = EIntervalTrapState::Exit;
    EXPECT_TRUE(other != written);
    const IntervalTrapState interval;
    EXPECT_FALSE(empty == static_cast<const InteractiveMapElementState&>(interval));

    // A count that the bytes cannot hold is refused before anything is reserved.
    const Bytes huge{0xff, 0xff, 0xff, 0x7f, 0x00};
    // The count reads as 0x7fffffff, over two thousand million entries of 14 bytes, with a single
    // byte left behind it.
    Zavediduver::ByteReader short_(huge.data(), huge.size());
    EXPECT_THROW(SpawningIntervalTrapState::Deserialize(short_), Zavediduver::ReadError);
}

// A trap spawning trap whose draws are scripted: the count, then the first free cell for
// every placement. It counts its draws.
class ScriptedSpawningTrap : public TrapSpawningTrap {
public:
    ScriptedSpawningTrap(TrapSpawner& spawner, TrapSpawningTrapElement* record, uint32_t count)
        : TrapSpawningTrap(spawner, record, std::make_unique<NullEffect>()), m_count(count) {}

    // The first draw ignores min and max, so a test can script 0 or more traps than there are
    // cells and see how the spawner copes. Later draws return min, which picks the first cell
    // still free.
    uint32_t GenerateRandomInt(uint32_t min, uint32_t max) override {
        ++draws;
        EXPECT_LE(min, max);
        return draws == 1 ? m_count : min;
    }

    int draws = 0;

private:
    uint32_t m_count;
};

// Cells run in rows of ten from (1, 1): index 9 is (10, 1), index 10 is (1, 2). The three
// durations are the start offset, the live time and the end phase. All three kinds are switched
// on, and 1 to 20 traps are allowed.
std::unique_ptr<TrapSpawningTrapElement> SpawnerRecord(float startOffset, int cells) {
    auto record =
        MakeTrapRecord<TrapSpawningTrapElement>(10025, 1, {0, 0}, {startOffset, 1.0f, 0.3f});
    record->coveredGrids.clear();
    for (int i = 0; i < cells; ++i) {
        record->coveredGrids.emplace(static_cast<int16_t>(1 + i % 10),
                                     static_cast<int16_t>(1 + i / 10));
    }
    record->spawnTrapDoors = 1;
    record->spawnSpikes = 1;
    record->spawnVortices = 1;
    record->minTraps = 1;
    record->maxTraps = 20;
    return record;
}

// Spawned traps of the spawner by kind.
std::map<uint32_t, int> KindsOf(const BaseSpawningTrap& trap) {
    std::map<uint32_t, int> kinds;
    for (const auto& [number, pair] : trap.GetSpawnedTraps()) {
        ++kinds[pair.record->mapElementID];
    }
    return kinds;
}

int Shown(const BaseSpawningTrap& trap) {
    int shown = 0;
    for (const auto& [number, pair] : trap.GetSpawnedTraps()) {
        shown += pair.trap->GetState()->hidden == 0 ? 1 : 0;
    }
    return shown;
}

int Enabled(const BaseSpawningTrap& trap) {
    int enabled = 0;
    for (const auto& [number, pair] : trap.GetSpawnedTraps()) {
        enabled += pair.trap->IsEnabled() ? 1 : 0;
    }
    return enabled;
}

// Enable has to come first, since a disabled trap does not answer. Cell (1, 1) is the first that
// SpawnerRecord covers. The traps themselves are spawned by the next Update.
void SetOff(TrapSpawningTrap& trap) {
    trap.Enable();
    EXPECT_TRUE(trap.ShouldInteract({1, 1}, nullptr));
}

TEST(TrapSpawningTrapTest, TheWeightsShareTheDrawnCountAmongTheKinds) {
    struct Row {
        const char* name;
        bool vortices;
        int cells;
        uint32_t drawn;
        std::map<uint32_t, int> kinds;
    };
    const Row rows[] = {
        {"all three kinds, 10 traps", true, 20, 10, {{10029, 5}, {10006, 3}, {10014, 2}}},
        {"doors and spikes, 7 traps", false, 20, 7, {{10029, 4}, {10006, 2}}},
        {"three free cells and a draw of 8 make a count of 3", true, 3, 8, {{10029, 1}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ElementWorld world(Testing::CellMap(16, 16).BuildBytes());
        auto record = SpawnerRecord(2, row.cells);
        record->spawnVortices = row.vortices ? 1 : 0;
        ScriptedSpawningTrap trap(world.GetTrapFactory(), record.get(), row.drawn);
        SetOff(trap);
        trap.Update(kStep);
        EXPECT_EQ(KindsOf(trap), row.kinds);
        int traps = 0;
        for (const auto& [kind, count] : row.kinds) {
            traps += count;
        }
        EXPECT_EQ(trap.draws, 1 + traps);
    }
}

// The reveal interval is the start offset, at most 0.5 s, divided by the number of traps: 0.5 / 10
// = 0.05 s and 0.2 / 10 = 0.02 s. Time left over after a reveal is not carried on, so at 0.05 s
// each trap needs two steps and the tenth comes at 20 * 0.03 = 0.6 s. With the offset of 0.2 s the
// seventh step, at 0.21 s, starts the live phase and shows the remaining four together.
TEST(TrapSpawningTrapTest, TrapsAreRevealedWithinTheFirstHalfSecondAndHiddenInTheSameOrder) {
    struct Row {
        const char* name;
        float startOffset;
        // Traps shown after each step, from the first.
        std::vector<int> shown;
    };
    const Row rows[] = {
        {"interval 0.05 s: one every second step, the tenth at 0.6 s",
         2,
         {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10}},
        {"interval 0.02 s: one a step, the last four when the live phase begins",
         0.2f,
         {1, 2, 3, 4, 5, 6, 10, 10}},
        {"no start offset: all at the first update", 0, {10, 10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ElementWorld world(Testing::CellMap(16, 16).BuildBytes());
        auto record = SpawnerRecord(row.startOffset, 20);
        ScriptedSpawningTrap trap(world.GetTrapFactory(), record.get(), 10);
        SetOff(trap);
        std::vector<int> shown;
        for (size_t i = 0; i < row.shown.size(); ++i) {
            trap.Update(kStep);
            shown.push_back(Shown(trap));
        }
        EXPECT_EQ(shown, row.shown);
    }
}

// The end phase counts its time as phase time - start - active, subtracted in that order in
// f32: at 0.24 s with a start of 0.1 s and 0.13 s live that is just under the 0.01 s interval,
// where 0.24 - 0.23 would reach it and hide a trap one step early.
TEST(TrapSpawningTrapTest, TheEndPhaseSubtractsTheStartThenTheLiveTime) {
    ElementWorld world(Testing::CellMap(16, 16).BuildBytes());
    auto record = SpawnerRecord(0.1f, 20);
    record->activeDuration = 0.13f;
    ScriptedSpawningTrap trap(world.GetTrapFactory(), record.get(), 10);
    SetOff(trap);
    std::vector<int> shown;
    for (int i = 0; i < 9; ++i) {
        trap.Update(kStep);
        shown.push_back(Shown(trap));
    }
    // The interval is 0.1 / 10 = 0.01 s, so a step of 0.03 s reveals three traps: 3, 6, 9. The
    // fourth step, at 0.12 s, starts the live phase with all ten. The eighth, at 0.24 s, is past
    // 0.23 s but still shows ten, and the ninth hides three.
    EXPECT_EQ(shown, (std::vector<int>{3, 6, 9, 10, 10, 10, 10, 10, 7}));
}

TEST(TrapSpawningTrapTest, WithoutAStartOffsetAllTrapsGoLiveAndAreRemovedTogether) {
    ElementWorld world(Testing::CellMap(16, 16).BuildBytes());
    auto record = SpawnerRecord(0, 20);
    ScriptedSpawningTrap trap(world.GetTrapFactory(), record.get(), 10);
    SetOff(trap);
    trap.Update(kStep);
    EXPECT_EQ(Enabled(trap), 10);
    // Live for 1 s; the end phase hides and disables every trap in one update.
    for (int i = 0; i < 32; ++i) {
        // After these updates 33 * 0.03 = 0.99 s have passed and the traps are still live; the
        // next one makes 1.02 s and starts the end phase.
        trap.Update(kStep);
    }
    EXPECT_EQ(Enabled(trap), 10);
    trap.Update(kStep);
    EXPECT_EQ(Enabled(trap), 0);
    EXPECT_EQ(Shown(trap), 0);
    // Ten updates cover the end phase of 0.3 s. After it the spawned list and both indexes have to
    // be empty, since an entry left over would point to a trap that is gone.
    for (int i = 0; i < 10; ++i) {
        trap.Update(kStep);
    }
    EXPECT_TRUE(trap.IsFinished());
    EXPECT_TRUE(trap.GetSpawnedTraps().empty());
    EXPECT_TRUE(trap.GetBombableIntervalTraps().empty());
    EXPECT_TRUE(trap.GetSpikeTraps().empty());
    trap.Update(kStep);
    EXPECT_EQ(trap.draws, 11) << "a finished spawner draws no more";
    trap.Reset();
    EXPECT_FALSE(trap.IsFinished());
    EXPECT_TRUE(trap.IsWaiting());
}

// Nothing placed means the run does not start: the spawner stays set off and tries again at the
// next update, with one draw for the count each time. A drawn count of 1 fails because the largest
// share, 1 * 5 / 10 = 0.5, rounds down to 0.
TEST(TrapSpawningTrapTest, ASpawnerThatCanPlaceNothingDrawsOnceAnUpdate) {
    struct Row {
        const char* name;
        int cells;
        uint32_t drawn;
    };
    const Row rows[] = {
        {"every cell excluded", -1, 10},
        {"a drawn count of 0", 10, 0},
        {"one trap, which no weight reaches", 10, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ElementWorld world(Testing::CellMap(16, 16).BuildBytes());
        auto record = SpawnerRecord(1, row.cells < 0 ? 10 : row.cells);
        ScriptedSpawningTrap trap(world.GetTrapFactory(), record.get(), row.drawn);
        const std::vector<Point> excluded(record->coveredGrids.begin(), record->coveredGrids.end());
        if (row.cells < 0) {
            trap.SetExcludeSpawnLocationList(&excluded);
        }
        SetOff(trap);
        for (int i = 0; i < 100; ++i) {
            trap.Update(kStep);
        }
        EXPECT_TRUE(trap.GetSpawnedTraps().empty());
        EXPECT_FALSE(trap.IsWaiting()) << "it stays set off";
        // The scripted draw answers the count only once; later counts are the minimum, 1,
        // which no weight turns into a trap either.
        EXPECT_EQ(trap.draws, 100);
    }
}

TEST(TrapSpawningTrapTest, ASpawnerWithAnEmptyRangeIsRefusedAtImport) {
    MapBuilder map = Testing::CellMap(16, 16);
    auto record = SpawnerRecord(1, 4);
    record->minTraps = 5;
    record->maxTraps = 4;
    map.AddTrap(std::move(record));
    try {
        ElementWorld world(map.BuildBytes());
        ADD_FAILURE() << "imported";
    } catch (const std::runtime_error& error) {
        // The text is checked as well, hence the catch instead of a plain EXPECT_THROW. It names
        // the trap by its place in the map, 0, and not by the record's own number, 1.
        EXPECT_STREQ(error.what(), "trap 0 (kind 10025): trap spawner minimum above its maximum");
    }
}

// Covers three cells in a row. A dropped bomb lasts for the sum of the three durations: 1 + 0.2 +
// 0.3 = 1.5 s with a start offset of 1.
std::unique_ptr<IntervalTrapElement> BombDropperRecord(float startOffset) {
    auto record = MakeTrapRecord(10024, 2, {0, 0}, {startOffset, 0.2f, 0.3f});
    record->coveredGrids = {{1, 1}, {2, 1}, {3, 1}};
    return record;
}

TEST(FollowSpawningTrapTest, ABombFallsOnTheCellWhereAUnitEnteredAStartOffsetLater) {
    ElementWorld world(Testing::CellMap(16, 16).BuildBytes());
    auto record = BombDropperRecord(1);
    FollowSpawningTrap trap(world.GetWorld().GetGrid(), world.GetTrapFactory(), record.get(),
                            std::make_unique<NullEffect>());
    EXPECT_FALSE(trap.ShouldInteract({1, 1}, nullptr)) << "disabled";
    trap.Enable();
    EXPECT_FALSE(trap.ShouldInteract({5, 5}, nullptr)) << "not its area";
    EXPECT_TRUE(trap.ShouldInteract({2, 1}, nullptr));
    const auto bombs = [&] {
        std::vector<Point> cells;
        for (const auto& [number, pair] : trap.GetSpawnedTraps()) {
            cells.push_back(pair.record->gridPosition);
            EXPECT_TRUE(pair.trap->IsEnabled());
            EXPECT_NE(dynamic_cast<Bomb*>(pair.trap), nullptr);
        }
        return cells;
    };
    for (int i = 0; i < 33; ++i) {
        trap.Update(kStep);
        if (i == 16) {
            // The target is fixed by the first unit that enters: this later one is answered with
            // true, but the bomb still falls on (2, 1).
            EXPECT_TRUE(trap.ShouldInteract({3, 1}, nullptr)) << "at 0.5 s";
        }
    }
    EXPECT_TRUE(bombs().empty());
    trap.Update(kStep);
    EXPECT_EQ(bombs(), std::vector<Point>{Point(2, 1)});
    EXPECT_TRUE(trap.IsWaiting()) << "the next target is taken after the drop";
    EXPECT_TRUE(trap.ShouldInteract({3, 1}, nullptr));
    // The first bomb goes 1.5 s after its drop; the second is dropped 1 s after the first.
    for (int i = 0; i < 34; ++i) {
        trap.Update(kStep);
    }
    EXPECT_EQ(bombs(), (std::vector<Point>{Point(2, 1), Point(3, 1)}));
    // 34 + 17 = 51 updates are 1.53 s after the first drop: the first bomb's 1.5 s are over, while
    // the second has had only 0.51 s.
    for (int i = 0; i < 17; ++i) {
        trap.Update(kStep);
    }
    EXPECT_EQ(bombs(), std::vector<Point>{Point(3, 1)});
    trap.Reset();
    EXPECT_TRUE(bombs().empty());
}

// A spawner that answers each spawn with the trap and number a test scripts (no trap: the
// spawn is refused), and notes the numbers removed. The traps stay the test's.
class ScriptedSpawner : public TrapSpawner {
public:
    struct Answer {
        Trap* trap;
        uint32_t number;
    };

    Trap* Spawn(TrapElement* record) override {
        // at() throws once the scripted answers run out, so an extra spawn fails the test instead
        // of reading past the end.
        const Answer answer = answers.at(spawns++);
        record->trapNumber = answer.number;
        return answer.trap;
    }
    void RemoveSpawned(unsigned int trapNumber) override { removed.push_back(trapNumber); }

    std::vector<Answer> answers;
    size_t spawns = 0;
    std::vector<uint32_t> removed;
};

TEST(FollowSpawningTrapTest, ARefusedOrRepeatedSpawnKeepsNoRecordAndAnyStateIsListed) {
    ElementWorld world(Testing::CellMap(16, 16).BuildBytes());
    auto ratRecord = MakeTrapRecord<RatTrapElement>(10007, 0, {9, 9}, {1.0f, 1.0f, 1.0f});
    RatTrap rat(ratRecord.get(), std::make_unique<NullEffect>());
    auto plainRecord = MakeTrapRecord(10003, 0, {9, 9}, {1.0f, 1.0f, 1.0f});
    IntervalTrap plain(plainRecord.get(), std::make_unique<NullEffect>());
    ScriptedSpawner spawner;
    spawner.answers = {{nullptr, 0}, {&rat, 7}, {&plain, 7}};
    // Bombs that stay for ten seconds, dropped 0.1 s after a unit enters.
    auto record = BombDropperRecord(0.1f);
    // Long enough for the trap from the second drop to be still kept at the third; otherwise the
    // number 7 would be free again and nothing would be repeated.
    record->activeDuration = 5.0f;
    record->transitionDuration = 5.0f;
    FollowSpawningTrap trap(world.GetWorld().GetGrid(), spawner, record.get(),
                            std::make_unique<NullEffect>());
    trap.Enable();
    const auto drop = [&](Point cell) {
        EXPECT_TRUE(trap.ShouldInteract(cell, nullptr));
        for (size_t before = spawner.spawns; spawner.spawns == before;) {
            trap.Update(kStep);
        }
        EXPECT_TRUE(trap.IsWaiting()) << "the next target is taken after a drop, kept or not";
    };

    drop({1, 1});
    EXPECT_TRUE(trap.GetSpawnedTraps().empty()) << "refused";
    drop({2, 1});
    ASSERT_EQ(trap.GetSpawnedTraps().size(), 1u);
    EXPECT_TRUE(rat.IsEnabled());
    // A kept trap whose state is no interval-trap state is listed hidden and off.
    auto& listed = dynamic_cast<SpawningIntervalTrapState&>(*trap.GetState());
    EXPECT_EQ(listed.spawnedTraps, (std::vector<SpawnedIntervalTrapState>{
                                       Spawned({2, 1}, 10023, 7, 1, EIntervalTrapState::Off)}));

    drop({3, 1});
    EXPECT_EQ(trap.GetSpawnedTraps().size(), 1u) << "a number already kept drops the record";
    EXPECT_EQ(trap.GetSpawnedTraps().at(7).trap, &rat);
    EXPECT_FALSE(plain.IsEnabled());
    EXPECT_EQ(spawner.removed, std::vector<uint32_t>{7}) << "the repeated trap is given back";
    trap.Reset();
    EXPECT_EQ(spawner.removed, (std::vector<uint32_t>{7, 7}));
    EXPECT_TRUE(trap.GetSpawnedTraps().empty());
}

// The spawner's trap doors are freed when its run ends; a bomb that lands on one of their
// cells afterwards must find nothing there (under the sanitizers: must not read freed memory).
TEST(FollowSpawningTrapTest, ABombOverAFinishedSpawnersCellSimplyExplodes) {
    ElementWorld world(Testing::CellMap(16, 16).BuildBytes());
    auto spawnerRecord = SpawnerRecord(0, 3);
    spawnerRecord->spawnSpikes = 0;
    spawnerRecord->spawnVortices = 0;
    ScriptedSpawningTrap spawner(world.GetTrapFactory(), spawnerRecord.get(), 3);
    SetOff(spawner);
    spawner.Update(kStep);
    ASSERT_EQ(spawner.GetBombableIntervalTraps().size(), 3u);
    while (!spawner.IsFinished()) {
        spawner.Update(kStep);
    }
    EXPECT_TRUE(spawner.GetBombableIntervalTraps().empty());

    auto record = BombDropperRecord(0.5f);
    record->coveredGrids = {{1, 1}};
    FollowSpawningTrap dropper(world.GetWorld().GetGrid(), world.GetTrapFactory(), record.get(),
                               std::make_unique<NullEffect>());
    int blownUp = 0;
    dropper.SetBombableIntervalTraps(&spawner.GetBombableIntervalTraps());
    dropper.SetBlewUpTrapCallback([&] { ++blownUp; });
    dropper.Enable();
    dropper.ShouldInteract({1, 1}, nullptr);
    // The drop comes at the 17th update (0.51 s). The other 23 give the bomb 0.69 s of its 0.5 +
    // 0.2 + 0.3 = 1 s, so it has exploded but is still in the list.
    for (int i = 0; i < 40; ++i) {
        dropper.Update(kStep);
        // The dropper's Update times the drop and the removal; the bomb's own phases run with the
        // world's traps.
        world.GetTraps().UpdateTraps(kStep);
    }
    ASSERT_EQ(dropper.GetSpawnedTraps().size(), 1u);
    auto* bomb = dynamic_cast<Bomb*>(dropper.GetSpawnedTraps().begin()->second.trap);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->GetTrapState(), EIntervalTrapState::Exit) << "it exploded and smokes";
    EXPECT_FALSE(bomb->HasFallen());
    EXPECT_EQ(blownUp, 0);
}

// Start 1 s, down 0.6 s, follow 0.5 s, descend 0.4 s (holdDuration): the spans in the tests add up
// from these. The first three cells are the arm's holes, the other two are further ground on which
// it can follow a unit.
std::unique_ptr<DelayedTrapElement> ArmRecord() {
    auto record = MakeTrapRecord<DelayedTrapElement>(10027, 3, {4, 4}, {1.0f, 0.6f, 0.5f});
    record->holdDuration = 0.4f;
    record->coveredGrids = {{4, 4}, {4, 5}, {4, 6}, {6, 6}, {7, 7}};
    return record;
}

TEST(FollowHitTrapTest, TheArmFollowsDescendsOnTheLastSeenCellStaysDownAndFollowsAgain) {
    auto record = ArmRecord();
    FollowHitTrap arm(record.get(), std::make_unique<NullEffect>());
    EXPECT_EQ(arm.GetFollowHitTrapState()->armPoint, (Point{0, 0}));
    arm.Enable();
    using Arm = EFollowHitTrapState;
    // ShouldInteract tells the arm where the unit is before Update moves time on. The spans add up
    // the record: following from 1 s for 0.5 s, descending for 0.4 s until 1.9 s, down for 0.6 s
    // until 2.5 s.
    Testing::ExpectSpans<Arm>(
        kStep,
        [&](float s) {
            // A unit stands on (6, 6) until the arm comes down, then on (7, 7).
            arm.ShouldInteract(arm.GetFollowHitTrapState()->state == Arm::Down ? Point{7, 7}
                                                                               : Point{6, 6},
                               nullptr);
            arm.Update(s);
        },
        [&] { return arm.GetFollowHitTrapState()->state; },
        {{0, 1, Arm::Waiting},
         {1, 1.5f, Arm::Following},
         {1.5f, 1.9f, Arm::Descending},
         {1.9f, 2.5f, Arm::Down},
         {2.5f, 2.7f, Arm::Following}});
    // Although the unit went to (7, 7) while the arm was down, the hit cell is the one it
    // descended on.
    EXPECT_EQ(arm.GetHitCell(), (Point{6, 6}));
    // Without a unit on its area the arm keeps following and waits.
    arm.ShouldInteract({9, 9}, nullptr);
    for (int i = 0; i < 100; ++i) {
        arm.Update(kStep);
    }
    EXPECT_EQ(arm.GetFollowHitTrapState()->state, Arm::Following);
}

TEST(FollowHitTrapTest, TheStateActionSetsOnlyAnArmsAnimation) {
    auto record = ArmRecord();
    FollowHitTrap arm(record.get(), std::make_unique<NullEffect>());
    arm.Enable();
    auto spikeRecord = MakeTrapRecord<DelayedTrapElement>(10006, 9, {6, 6}, {0.0f, 20.0f, 0.5f});
    DelayedTrap spikes(spikeRecord.get(), std::make_unique<NullEffect>());
    TrapManager traps;
    traps.AddTrap(&arm);
    traps.AddTrap(&spikes);
    // The written bytes serve as a snapshot of the spikes, to be compared after the command aimed
    // at them.
    const Zavediduver::Buffer spikesBefore = [&] {
        Zavediduver::BinaryStream stream;
        spikes.GetState()->Serialize(stream);
        return stream.MoveBuffer();
    }();

    SetFollowHitTrapStateCommand(traps, 3, static_cast<uint32_t>(EFollowHitTrapState::Down))
        .Execute();
    EXPECT_EQ(arm.GetFollowHitTrapState()->state, EFollowHitTrapState::Down);
    EXPECT_FALSE(arm.IsEnabled()) << "the set state holds: the arm's own cycle stops";

    // Trap 9 exists but is no arm, and no trap has the number 77; both commands pass without
    // effect or exception.
    SetFollowHitTrapStateCommand(traps, 9, 1).Execute();
    SetFollowHitTrapStateCommand(traps, 77, 1).Execute();
    Zavediduver::BinaryStream spikesAfter;
    spikes.GetState()->Serialize(spikesAfter);
    EXPECT_EQ(spikesAfter.GetBuffer(), spikesBefore) << "a trap that is no arm is left alone";
    EXPECT_EQ(arm.GetFollowHitTrapState()->state, EFollowHitTrapState::Down);
}

TEST(FollowHitTrapTest, AStrikeOntoAnActiveSpikeTrapDamagesTheArmForThreeSeconds) {
    auto record = ArmRecord();
    FollowHitTrap arm(record.get(), std::make_unique<NullEffect>());
    // No start offset and 20 s live: one update makes the spikes active, and they stay so for the
    // 5.4 s of the test.
    auto spikeRecord = MakeTrapRecord<DelayedTrapElement>(10006, 9, {6, 6}, {0.0f, 20.0f, 0.5f});
    DelayedTrap spikes(spikeRecord.get(), std::make_unique<NullEffect>());
    spikes.Enable();
    spikes.ShouldInteract({6, 6}, nullptr);
    spikes.Update(kStep);
    ASSERT_EQ(spikes.GetTrapState(), EIntervalTrapState::Active);
    SpikeTrapIndex index{{{6, 6}, &spikes}};
    arm.SetSpikeTraps(&index);
    int damaged = 0;
    arm.SetDamagedCallback([&] { ++damaged; });
    arm.Enable();
    using Arm = EFollowHitTrapState;
    // At 1.9 s the strike finds active spikes on (6, 6), so the arm is Struck for 3 s instead of
    // Down for 0.6 s. From 4.9 to 5.0 s nothing is checked, which leaves room for the step in
    // which it changes back.
    Testing::ExpectSpans<Arm>(
        kStep,
        [&](float s) {
            arm.ShouldInteract({6, 6}, nullptr);
            arm.Update(s);
        },
        [&] { return arm.GetFollowHitTrapState()->state; },
        {{0, 1, Arm::Waiting},
         {1, 1.5f, Arm::Following},
         {1.5f, 1.9f, Arm::Descending},
         {1.9f, 4.9f, Arm::Struck},
         {5.0f, 5.4f, Arm::Following}});
    EXPECT_GE(damaged, 1);
    spikes.Disable();
    EXPECT_TRUE(spikes.IsEnabled()) << "struck spikes keep running";
}

TEST(FollowHitTrapTest, TheHolesBelowTheArmAnswerWhateverItsState) {
    auto record = ArmRecord();
    FollowHitTrap arm(record.get(), std::make_unique<NullEffect>());
    EXPECT_EQ(arm.GetHoles(), (std::set<Point>{{4, 4}, {4, 5}, {4, 6}}));
    EXPECT_FALSE(arm.ShouldInteract({4, 5}, nullptr)) << "disabled";
    arm.Enable();
    struct Row {
        Point cell;
        bool answer;
    };
    const Row rows[] = {
        {{4, 4}, true}, {{4, 5}, true}, {{4, 6}, true}, {{6, 6}, false}, {{4, 7}, false}};
    // The holes alone make ShouldInteract true. (6, 6) belongs to the arm's area, so a unit there
    // is followed, but the answer is false; (4, 7) is outside altogether.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cell.GetKey());
        EXPECT_EQ(arm.ShouldInteract(row.cell, nullptr), row.answer);
    }
    // The number is kept as given, and setting it disables the arm, so Enable is needed before
    // Disable can be tried below.
    arm.SetAnimState(12);
    EXPECT_FALSE(arm.IsEnabled());
    EXPECT_EQ(static_cast<int>(arm.GetFollowHitTrapState()->state), 12);
    arm.Enable();
    arm.Disable();
    EXPECT_EQ(arm.GetFollowHitTrapState()->state, EFollowHitTrapState::Reset);
    EXPECT_EQ(arm.GetFollowHitTrapState()->armPoint, (Point{256, 256}));
}

} // namespace
} // namespace Zaro
