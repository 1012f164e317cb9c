/*
 * Exercises trap lookup, group stepping, spawning and numbering in worlds loaded from small
 * in-memory maps. A test writes trap and group records into a MapBuilder, has ElementWorld load
 * the bytes, enables what it needs, advances time and reads clocks and flags back through the
 * TrapManager. One world step is 0.03 s, so expected clock values follow from step counts. Traps
 * from the map and traps spawned later through TrapFactory are found by separate lookups, and
 * several expectations rest on that split.
 */
#include "core/elements/traps/IntervalTrap.h"
#include "core/elements/traps/RawTrapStateFactory.h"
#include "core/elements/traps/TrapGroup.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/elements/TrapRecords.h"
#include "content/floors/MapBuilder.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

namespace Zaro {
namespace {

using GeometryLib::Point;
using Testing::Cycle;
using Testing::ElementWorld;
using Testing::MakeGroupRecord;
using Testing::MakeTrapRecord;

// The parts add up to 0.5 s, with no delay in front. The rows of the sequential group test are
// worked out from that length, so changing a part here changes them.
constexpr Cycle kHalfSecond{0.0f, 0.2f, 0.3f};

IntervalTrap& AsInterval(Trap& trap) {
    return dynamic_cast<IntervalTrap&>(trap);
}

TEST(TrapManagerTest, DuplicateNumbersAreAllBuiltButTheFirstKeepsTheNumber) {
    MapBuilder map = Testing::CellMap(64, 64);
    map.AddTrap(MakeTrapRecord(10003, 5, {1, 1}, kHalfSecond));
    map.AddTrap(MakeTrapRecord(10003, 5, {2, 1}, kHalfSecond));
    ElementWorld world(map.BuildBytes());
    TrapManager& traps = world.GetTraps();
    ASSERT_EQ(world.GetComponents().traps.size(), 2u);
    Trap* first = world.GetComponents().traps[0].get();
    Trap* second = world.GetComponents().traps[1].get();

    // A number leads to one trap, and the earlier record in the map wins. The later trap is still
    // found through its cell and still stands in the update list, so it runs although no number
    // reaches it.
    EXPECT_EQ(traps.GetTrapByNumber(5), first);
    EXPECT_EQ(traps.GetElementByNumber(5), first);
    EXPECT_EQ(traps.GetTrapByPosition({2, 1}), std::vector<Trap*>{second});
    EXPECT_EQ(traps.GetTrapByCoverage({1, 1}), std::vector<Trap*>{first});
    EXPECT_TRUE(traps.GetTrapByCoverage({3, 1}).empty());
    EXPECT_EQ(traps.GetUpdatableTraps(), (std::vector<Trap*>{first, second}));

    traps.EnableAllTraps();
    world.Step();
    EXPECT_GT(AsInterval(*first).GetDeltaTime(), 0.0f);
    EXPECT_GT(AsInterval(*second).GetDeltaTime(), 0.0f);
}

TEST(TrapManagerTest, AGroupedTrapWithoutItsGroupIsNeverUpdated) {
    MapBuilder map = Testing::CellMap(64, 64);
    auto orphan = MakeTrapRecord(10003, 1, {1, 1}, kHalfSecond);
    // Nothing in the map defines group 3. A trap with a group number is left for its group to
    // step, so without one it stays out of the update list, and its clock remains at 0 through 40
    // steps (1.2 s, over two cycles).
    orphan->groupNumber = 3;
    map.AddTrap(std::move(orphan));
    ElementWorld world(map.BuildBytes());
    world.GetTraps().EnableAllTraps();
    world.Step(40);
    EXPECT_TRUE(world.GetTraps().GetUpdatableTraps().empty());
    EXPECT_EQ(AsInterval(world.TrapByNumber(1)).GetDeltaTime(), 0.0f);
}

// Builds a world with one group of three traps. The record class decides which group the world
// creates: GroupedTrapElement gives a TrapGroup, SequentialGroupedIntervalTrapElement a
// SequentialIntervalTrapGroup.
class TrapGroupFixture : public ::testing::Test {
protected:
    // Three interval traps 1, 2 and 3 in group 9, of the given record class and kind.
    template <typename GroupRecord> std::unique_ptr<ElementWorld> Build(bool hidden = false) {
        MapBuilder map = Testing::CellMap(64, 64);
        for (uint32_t number = 1; number <= 3; ++number) {
            // The number doubles as the x cell. Membership is written on both sides: the trap
            // names group 9, and the group record lists the trap numbers.
            auto trap =
                MakeTrapRecord(10003, number, {static_cast<int16_t>(number), 1}, kHalfSecond);
            trap->groupNumber = 9;
            map.AddTrap(std::move(trap));
        }
        auto group = MakeGroupRecord<GroupRecord>(9, {1, 2, 3});
        group->hidden = hidden ? 1 : 0;
        map.AddGroupedTrap(std::move(group));
        return std::make_unique<ElementWorld>(map.BuildBytes());
    }

    static float Delta(ElementWorld& world, unsigned int number) {
        return AsInterval(world.TrapByNumber(number)).GetDeltaTime();
    }
};

TEST_F(TrapGroupFixture, ATrapGroupStepsItsMembersOnlyWhileEnabled) {
    auto world = Build<GroupedTrapElement>();
    InteractiveElementGroup* group = world->GetTraps().GetTrapGroupByNumber(9);
    ASSERT_NE(group, nullptr);
    EXPECT_NE(dynamic_cast<TrapGroup*>(group), nullptr);
    EXPECT_EQ(world->GetTraps().GetElementByNumber(9), group);
    world->Step(5);
    EXPECT_EQ(Delta(*world, 1), 0.0f);

    group->Enable();
    world->Step(5);
    for (unsigned int number = 1; number <= 3; ++number) {
        // Five steps of 0.03 s make 0.15 s, counted from Enable. A member stepped by both its
        // group and the manager would show 0.30 s.
        EXPECT_NEAR(Delta(*world, number), 0.15f, 1e-5f);
        EXPECT_TRUE(world->TrapByNumber(number).IsEnabled());
    }
    // Disabling the group also sets the members' clocks back to 0 rather than leaving them paused
    // at 0.15 s.
    group->Disable();
    for (unsigned int number = 1; number <= 3; ++number) {
        EXPECT_FALSE(world->TrapByNumber(number).IsEnabled());
        EXPECT_EQ(Delta(*world, number), 0.0f);
    }
    world->Step(5);
    EXPECT_EQ(Delta(*world, 2), 0.0f);
}

TEST_F(TrapGroupFixture, AHiddenGroupRecordHidesTheGroupAndItsMembers) {
    auto world = Build<GroupedTrapElement>(true);
    EXPECT_EQ(world->GetTraps().GetTrapGroupByNumber(9)->GetState()->hidden, 1);
    // Build sets the flag on the group record alone, so the members' 1 comes from the group.
    for (unsigned int number = 1; number <= 3; ++number) {
        EXPECT_EQ(world->TrapByNumber(number).GetState()->hidden, 1);
    }
}

TEST_F(TrapGroupFixture, ASequentialGroupOfThreeHandsOverWithTheOvershoot) {
    auto world = Build<SequentialGroupedIntervalTrapElement>();
    auto* group =
        dynamic_cast<SequentialIntervalTrapGroup*>(world->GetTraps().GetTrapGroupByNumber(9));
    ASSERT_NE(group, nullptr);
    group->Enable();

    // One update: the time passed in, then the current member (counted from 0) and the clocks of
    // traps 1 to 3 afterwards. In row three 0.4 + 0.2 = 0.6 s passes the end at 0.5 s, so trap 2
    // takes over at 0.1 s. In row five 0.3 + 0.2 just reaches 0.5 s, which already ends the cycle,
    // so trap 3 takes over at 0.
    struct Row {
        float seconds;
        int current;
        float deltas[3];
    };
    // Steps of 0.2 s over cycles of 0.5 s: the step that ends a member's cycle hands the
    // member's overshoot (0.1 s) to the next one; after the last member comes the first.
    const Row rows[] = {
        {0.2f, 0, {0.2f, 0.0f, 0.0f}}, {0.2f, 0, {0.4f, 0.0f, 0.0f}}, {0.2f, 1, {0.0f, 0.1f, 0.0f}},
        {0.2f, 1, {0.0f, 0.3f, 0.0f}}, {0.2f, 2, {0.0f, 0.0f, 0.0f}}, {0.2f, 2, {0.0f, 0.0f, 0.2f}},
        {0.2f, 2, {0.0f, 0.0f, 0.4f}}, {0.2f, 0, {0.1f, 0.0f, 0.0f}},
    };
    int step = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE("step " + std::to_string(++step));
        world->GetTraps().UpdateTraps(row.seconds);
        EXPECT_EQ(group->GetCurrent(), row.current);
        for (unsigned int number = 1; number <= 3; ++number) {
            EXPECT_NEAR(Delta(*world, number), row.deltas[number - 1], 1e-5f);
        }
        EXPECT_TRUE(world->TrapByNumber(static_cast<unsigned int>(row.current) + 1).IsEnabled());
        if (step == 3) {
            // Enabling the group enabled every member; a finished member is disabled.
            EXPECT_FALSE(world->TrapByNumber(1).IsEnabled());
            EXPECT_TRUE(world->TrapByNumber(3).IsEnabled());
        }
    }
    EXPECT_EQ(AsInterval(world->TrapByNumber(3)).GetTrapState(), EIntervalTrapState::Off);
}

TEST_F(TrapGroupFixture, ASequentialGroupWaitsItsStartOffset) {
    MapBuilder map = Testing::CellMap(64, 64);
    auto trap = MakeTrapRecord(10003, 1, {1, 1}, kHalfSecond);
    trap->groupNumber = 9;
    map.AddTrap(std::move(trap));
    auto group = MakeGroupRecord<SequentialGroupedIntervalTrapElement>(9, {1});
    group->startOffset = 1.0f;
    map.AddGroupedTrap(std::move(group));
    ElementWorld world(map.BuildBytes());
    world.GetTraps().GetTrapGroupByNumber(9)->Enable();
    // 33 steps make 0.99 s, just short of the 1.0 s offset; the 34th reaches 1.02 s, and the 0.02
    // s beyond the offset goes to the first member instead of being lost.
    world.Step(33);
    EXPECT_EQ(Delta(world, 1), 0.0f);
    world.Step();
    EXPECT_NEAR(Delta(world, 1), 0.02f, 1e-5f);
}

TEST(TrapManagerTest, SpawnedTrapsAreNumberedAboveTheMapAndReuseFreedNumbers) {
    MapBuilder map = Testing::CellMap(64, 64);
    map.AddTrap(MakeTrapRecord(10003, 40, {1, 1}, kHalfSecond));
    map.AddTrap(MakeTrapRecord(10003, 7, {2, 1}, kHalfSecond));
    ElementWorld world(map.BuildBytes());
    TrapFactory& factory = world.GetTrapFactory();
    std::vector<std::unique_ptr<IntervalTrapElement>> records;
    for (int i = 0; i < 4; ++i) {
        records.push_back(MakeTrapRecord(10003, 0, {5, 5}, kHalfSecond));
    }

    Trap* first = factory.Spawn(records[0].get());
    Trap* second = factory.Spawn(records[1].get());
    // The highest number in the map counts, not the last one: 40 and 7 give 41. Spawn writes the
    // number into the caller's record, over the 0 it was made with.
    EXPECT_EQ(records[0]->trapNumber, 41u);
    EXPECT_EQ(records[1]->trapNumber, 42u);
    EXPECT_EQ(world.GetTraps().GetSpawnedTrap(41), first);
    // The lookups fail differently: GetTrapByNumber answers null for a spawned trap's number,
    // while GetSpawnedTrap throws std::out_of_range for a number it does not hold.
    EXPECT_EQ(world.GetTraps().GetTrapByNumber(41), nullptr);
    EXPECT_EQ(world.GetPositionTrigger().GetElements({5, 5}),
              (std::vector<InteractiveMapElement*>{first, second}));

    factory.RemoveSpawned(41);
    EXPECT_THROW(world.GetTraps().GetSpawnedTrap(41), std::out_of_range);
    EXPECT_EQ(world.GetPositionTrigger().GetElements({5, 5}),
              std::vector<InteractiveMapElement*>{second});
    // The freed 41 is handed out again before numbering moves on; 42 is still held, so the spawn
    // after that gets 43.
    factory.Spawn(records[2].get());
    EXPECT_EQ(records[2]->trapNumber, 41u);
    factory.Spawn(records[3].get());
    EXPECT_EQ(records[3]->trapNumber, 43u);
    EXPECT_THROW(factory.RemoveSpawned(99), std::out_of_range);

    // Spawned traps step after the map's traps; the manager owns them.
    second->Enable();
    world.Step();
    EXPECT_GT(dynamic_cast<IntervalTrap*>(second)->GetDeltaTime(), 0.0f);
}

// A spawned trap that, when it steps, removes another spawned trap through the spawner.
class RemovingTrap : public IntervalTrap {
public:
    RemovingTrap(IntervalTrapElement* record, TrapSpawner& spawner, uint32_t victim)
        : IntervalTrap(record, nullptr), m_spawner(spawner), m_victim(victim) {}

    void Update(float seconds) override {
        IntervalTrap::Update(seconds);
        // m_victim is cleared before the call because the trap being removed may be this one, and
        // no member may be touched afterwards. Clearing it also prevents a second removal on the
        // next step, which would throw since the number is gone. Zero means no victim.
        if (m_victim != 0) {
            m_spawner.RemoveSpawned(std::exchange(m_victim, 0));
        }
    }

private:
    TrapSpawner& m_spawner;
    uint32_t m_victim;
};

TEST(TrapManagerTest, ASpawnedTrapMayRemoveOthersWhileTheSpawnedTrapsStep) {
    MapBuilder map = Testing::CellMap(64, 64);
    map.AddTrap(MakeTrapRecord(10003, 10, {1, 1}, kHalfSecond));
    ElementWorld world(map.BuildBytes());
    TrapFactory& factory = world.GetTrapFactory();
    // Trap 11 removes trap 12, and trap 13 removes itself.
    uint32_t victims[] = {12, 0, 13};
    // Hands the victims out in spawn order; the map's highest number is 10, so the spawned traps
    // become 11, 12 and 13. The builder below holds this counter and the array by reference and
    // must not run once the test body has ended.
    std::size_t next = 0;
    factory.AddKinds(10030, 10030, [&](TrapFactory& f, TrapElement& trap) -> std::unique_ptr<Trap> {
        auto& record = TrapFactory::RecordAs<IntervalTrapElement>(trap);
        return std::make_unique<RemovingTrap>(&record, f, victims[next++]);
    });
    std::vector<std::unique_ptr<IntervalTrapElement>> records;
    for (int i = 0; i < 3; ++i) {
        records.push_back(MakeTrapRecord(10030, 0, {5, 5}, kHalfSecond));
        factory.Spawn(records.back().get());
    }
    // None of the three is enabled, so the removals rely on Update reaching disabled spawned traps
    // too. The second step walks the spawned traps once more after the removals.
    world.Step(2);
    EXPECT_NE(world.GetTraps().GetSpawnedTrap(11), nullptr);
    EXPECT_THROW(world.GetTraps().GetSpawnedTrap(12), std::out_of_range);
    EXPECT_THROW(world.GetTraps().GetSpawnedTrap(13), std::out_of_range);
    EXPECT_EQ(world.GetPositionTrigger().GetElements({5, 5}).size(), 1u);
}

TEST(TrapManagerTest, AWorldWithoutTrapsNumbersItsFirstSpawnedTrapZero) {
    ElementWorld world(Testing::CellMap(64, 64).BuildBytes());
    auto record = MakeTrapRecord(10003, 12, {5, 5}, kHalfSecond);
    world.GetTrapFactory().Spawn(record.get());
    // With no map trap to number above, counting starts at 0, and the record's own 12 is
    // overwritten.
    EXPECT_EQ(record->trapNumber, 0u);
    auto next = MakeTrapRecord(10003, 12, {5, 5}, kHalfSecond);
    world.GetTrapFactory().Spawn(next.get());
    EXPECT_EQ(next->trapNumber, 1u);
}

TEST(TrapManagerTest, AClientKeepsTheServersNumbersAndRefusesARepeatedOne) {
    MapBuilder map = Testing::CellMap(64, 64);
    map.AddTrap(MakeTrapRecord(10003, 40, {1, 1}, kHalfSecond));
    ElementWorld client(map.BuildBytes(), ElementWorld::Side::Client);
    auto record = MakeTrapRecord(10003, 77, {5, 5}, kHalfSecond);
    auto repeated = MakeTrapRecord(10003, 77, {6, 6}, kHalfSecond);
    Trap* spawned = client.GetTrapFactory().Spawn(record.get());
    // On the client side the record's number stands; the default side would have assigned 41 here.
    EXPECT_EQ(record->trapNumber, 77u);
    EXPECT_EQ(client.GetTraps().GetSpawnedTrap(77), spawned);
    // A repeated number gives a null pointer, not an exception, and leaves no trace: cell (6, 6)
    // stays empty and 77 still leads to the first trap.
    EXPECT_EQ(client.GetTrapFactory().Spawn(repeated.get()), nullptr);
    EXPECT_TRUE(client.GetPositionTrigger().GetElements({6, 6}).empty());
    EXPECT_EQ(client.GetTraps().GetSpawnedTrap(77), spawned);
}

TEST(TrapManagerTest, AStateForANumberOnlyASpawnedTrapHasIsRefused) {
    MapBuilder map = Testing::CellMap(64, 64);
    map.AddTrap(MakeTrapRecord(10003, 40, {1, 1}, kHalfSecond));
    ElementWorld world(map.BuildBytes());
    auto record = MakeTrapRecord(10003, 0, {5, 5}, kHalfSecond);
    world.GetTrapFactory().Spawn(record.get());
    ASSERT_EQ(record->trapNumber, 41u);
    RawTrapStateFactory states(world.GetTraps());
    const unsigned char bytes[] = {0x00, 0x01};
    // States are created for map traps only, so 41 fails although that trap exists. Number 40
    // accepts the same bytes, which shows that the number is refused and not the data.
    EXPECT_EQ(Testing::ErrorText(
                  [&] { states.Create(41, Zavediduver::ByteReader(bytes, sizeof bytes)); }),
              "invalid trap number");
    EXPECT_NE(states.Create(40, Zavediduver::ByteReader(bytes, sizeof bytes)), nullptr);
}

} // namespace
} // namespace Zaro
