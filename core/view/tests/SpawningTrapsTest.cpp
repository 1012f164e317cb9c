/*
 * Drives the client's presentation of spawning traps: a test edits a spawning trap's list of
 * spawned traps, calls Update and looks at the result. Update compares the list with what it has
 * seen before, builds a trap and a node for a new number, passes changed states on, and removes
 * what has left the list. The checks read the recording factory, the children of the parent node,
 * the world's spawned traps and the calls on the floor node. A spawning trap has to be enabled
 * before its list has an effect.
 */
#include "core/elements/traps/spawning/FollowSpawningTrap.h"
#include "core/elements/traps/spawning/TrapSpawningTrap.h"
#include "core/view/elements/NodeGridTracker.h"
#include "core/view/spawning/FollowSpawningTrap2D.h"
#include "core/view/spawning/TrapSpawningTrap2D.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "foundation/utilities/tests/LogCapture.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/TrapRecords.h"
#include "testsupport/view/RecordingFactories.h"
#include "testsupport/view/RecordingNode.h"
#include "testsupport/view/TestPrinters.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using Calls = std::vector<std::string>;
using Testing::RecordingSpriteMediator;

constexpr uint32_t kTrapSpawner = 1;
constexpr uint32_t kBombDropper = 2;

Zavediduver::Buffer SpawningMap() {
    MapBuilder map = Testing::CellMap(10, 10, 32);
    // The number in the record is the one TrapByNumber looks up later, so the spawner and the
    // dropper need different ones.
    auto spawner = Testing::MakeTrapRecord<TrapSpawningTrapElement>(
        10025, kTrapSpawner, GeometryLib::Point(1, 1), {1.0f, 2.0f, 0.5f});
    spawner->spawnTrapDoors = 1;
    spawner->minTraps = 1;
    spawner->maxTraps = 2;
    map.AddTrap(std::move(spawner));
    // The timings 0.7, 1.1 and 0.3 differ from the spawner's, so the bomb test can tell whose
    // timings a bomb received.
    map.AddTrap(
        Testing::MakeTrapRecord(10024, kBombDropper, GeometryLib::Point(6, 6), {0.7f, 1.1f, 0.3f}));
    return map.BuildBytes();
}

// Builds one list entry. The number is the key by which a trap is added, found and removed; the
// kind selects what is built. A test that wants a state change sets it in the list afterwards.
SpawnedIntervalTrapState Spawned(uint32_t number, uint32_t kind, GeometryLib::Point cell,
                                 EIntervalTrapState state = EIntervalTrapState::Off) {
    SpawnedIntervalTrapState spawned;
    spawned.trapNumber = number;
    spawned.kind = kind;
    spawned.cell = cell;
    spawned.state.state = state;
    return spawned;
}

// Makes the old trap of a number reappear before its removal was seen, which no list can do.
class ExposedTrapSpawningTrap2D : public TrapSpawningTrap2D {
public:
    using TrapSpawningTrap2D::CreateTrap;
    using TrapSpawningTrap2D::TrapSpawningTrap2D;
};

// The client's side of a map with a trap spawner and a bomb dropper: the client's own trap
// factory spawns, a recording factory makes the nodes, and the spawned nodes go under a
// recording map node. A floor node lies on cell (4, 3), beside the spawner's own node.
class SpawningFixture : public ::testing::Test {
protected:
    // Runs once the members are built, so the tracker learns of both nodes when the presentation
    // already exists. The floor checks therefore rely on lookups made later than its construction.
    SpawningFixture() {
        tracker.AddNode(GeometryLib::Point(4, 3), &floor);
        tracker.AddNode(GeometryLib::Point(4, 3), &ownNode);
    }

    // Returns the live list inside the spawner by reference, so the next Update sees an edit
    // without a further call.
    std::vector<SpawnedIntervalTrapState>& SpawnerList() {
        return spawner.GetRawSpawningIntervalTrapState()->spawnedTraps;
    }

    // Members are built in this order and destroyed in reverse. The z-orders, the factory and the
    // spawner reference need the world first, and the presentation takes nearly all of the others,
    // so it has to stay last.
    Testing::ElementWorld world{SpawningMap(), Testing::ElementWorld::Side::Client};
    ZOrderCalculator zOrders{world.GetWorld().GetGrid()};
    NodeGridTracker tracker;
    Testing::RecordingTrap2DFactory factory{world.GetTrapFactory(), world.GetWorld().GetGrid(),
                                            tracker, zOrders};
    Testing::RecordingNodeMediator parent;
    RecordingSpriteMediator floor;
    RecordingSpriteMediator ownNode;
    // The reference cast throws std::bad_cast if the record was built as another trap class, which
    // fails the test during set-up.
    TrapSpawningTrap& spawner = dynamic_cast<TrapSpawningTrap&>(world.TrapByNumber(kTrapSpawner));
    ExposedTrapSpawningTrap2D presentation{
        parent,  factory, world.GetTrapFactory(),    &spawner, &ownNode,
        tracker, zOrders, world.GetWorld().GetGrid()};
};

TEST_F(SpawningFixture, NewNumbersGetATrapAndANodeAndChangedStatesOnlyReachTheirTrap) {
    SpawnerList() = {Spawned(41, 10003, GeometryLib::Point(3, 3)),
                     Spawned(42, 10006, GeometryLib::Point(4, 3))};
    // A disabled spawning trap shows nothing, however its list changes.
    presentation.Update();
    EXPECT_TRUE(factory.created.empty());

    spawner.Enable();
    presentation.Update();
    // Ends the test on a wrong count, because the checks below index both entries.
    ASSERT_EQ(factory.created.size(), 2u);
    EXPECT_EQ(factory.created[0].shown->GetTrapElement()->trapNumber, 41u);
    // Kind 10003 is built with element 10029, while kind 10006 keeps its own number, so an entry's
    // kind need not equal its trap's mapElementID.
    EXPECT_EQ(factory.created[0].shown->GetTrapElement()->mapElementID, 10029u);
    EXPECT_EQ(factory.created[1].shown->GetTrapElement()->mapElementID, 10006u);
    EXPECT_EQ(factory.created[1].shown->GetTrapElement()->coveredGrids,
              PointSet{GeometryLib::Point(4, 3)});
    EXPECT_TRUE(factory.created[0].shown->IsEnabled());
    EXPECT_EQ(parent.children,
              (std::vector<NodeMediator*>{factory.created[0].node, factory.created[1].node}));
    EXPECT_EQ(world.GetTraps().GetSpawnedTrap(41), factory.created[0].shown);

    // The same list again changes nothing.
    presentation.Update();
    EXPECT_EQ(factory.created.size(), 2u);

    // Changes the entry in place under the same number, so it has to count as a new state of trap
    // 41 and not as a new trap.
    SpawnerList()[0].state.state = EIntervalTrapState::Active;
    presentation.Update();
    EXPECT_EQ(factory.created.size(), 2u);
    EXPECT_EQ(parent.children.size(), 2u);
    const auto* state = dynamic_cast<IntervalTrapState*>(factory.created[0].shown->GetState());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->state, EIntervalTrapState::Active);
}

TEST_F(SpawningFixture, ATrapThatLeavesTheListLosesItsNodeAndItsFloorComesBack) {
    spawner.Enable();
    SpawnerList() = {Spawned(41, 10003, GeometryLib::Point(3, 3)),
                     Spawned(42, 10006, GeometryLib::Point(4, 3))};
    presentation.Update();
    // Drops what the floor recorded while trap 42 was placed, so the later check sees the
    // removal's call alone.
    floor.TakeCalls();
    // Entry 1 is trap 42 on cell (4, 3), the floor's cell. Trap 41 stays, to show that its node is
    // left in place.
    SpawnerList().erase(SpawnerList().begin() + 1);
    presentation.Update();
    EXPECT_EQ(parent.children, (std::vector<NodeMediator*>{factory.created[0].node}));
    EXPECT_FALSE(presentation.HasSpawnedTrap(42));
    EXPECT_THROW(world.GetTraps().GetSpawnedTrap(42), std::out_of_range);
    EXPECT_EQ(floor.TakeCalls(), (Calls{"PlayVisualStateAnimation 1 0"}));
    // The spawner's own node is tracked on the same cell, yet it gets no call from the spawn or
    // the removal.
    EXPECT_TRUE(ownNode.TakeCalls().empty());
}

TEST_F(SpawningFixture, ListFaultsAreSkippedWithAWarning) {
    Zavediduver::LogCapture log(Zavediduver::Logger::WARN);
    spawner.Enable();
    SpawnerList() = {Spawned(41, 10003, GeometryLib::Point(3, 3)),
                     Spawned(43, 10099, GeometryLib::Point(5, 3)),
                     Spawned(41, 10006, GeometryLib::Point(6, 3))};
    presentation.Update();
    ASSERT_EQ(factory.created.size(), 1u);
    // Element 10029 comes from kind 10003, so the first entry for 41 won; the second would have
    // given 10006.
    EXPECT_EQ(factory.created[0].shown->GetTrapElement()->mapElementID, 10029u);
    // The refused number leaves the list: nothing is held for it.
    SpawnerList() = {Spawned(41, 10003, GeometryLib::Point(3, 3))};
    // Number 43 was noted from the previous list although no trap was built for it. Its absence is
    // now handled as a removal, which gives the third warning.
    presentation.Update();
    EXPECT_EQ(parent.children.size(), 1u);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  "WARN: Spawned trap 43 of kind 10099 cannot be built; skipped",
                                  "WARN: Spawned trap 41 is listed twice; skipped",
                                  "WARN: No spawned trap 43 to remove; skipped"}));
    // Asked for directly, removing an unknown number throws; within Update the same case ends as a
    // warning.
    EXPECT_THROW(presentation.RemoveSpawnedTrap2D(43), std::runtime_error);
}

TEST_F(SpawningFixture, AKindTheEngineCannotShowLeavesItsTrapWithoutANode) {
    Zavediduver::LogCapture log(Zavediduver::Logger::WARN);
    factory.onCreate = [](Trap*, RecordingSpriteMediator&) {
        throw std::runtime_error("no such trap kind");
    };
    spawner.Enable();
    SpawnerList() = {Spawned(41, 10003, GeometryLib::Point(3, 3))};
    presentation.Update();
    EXPECT_TRUE(parent.children.empty());
    // The failure costs the trap its node but not its registration, so the removal below has to
    // work without a node and log nothing more.
    EXPECT_TRUE(presentation.HasSpawnedTrap(41));
    SpawnerList().clear();
    presentation.Update();
    EXPECT_FALSE(presentation.HasSpawnedTrap(41));
    EXPECT_THROW(world.GetTraps().GetSpawnedTrap(41), std::out_of_range);
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"WARN: No node for spawned trap 41: no such trap kind"}));
}

TEST_F(SpawningFixture, ANumberBuiltAgainFirstRemovesItsOldTrap) {
    Zavediduver::LogCapture log(Zavediduver::Logger::WARN);
    spawner.Enable();
    SpawnerList() = {Spawned(41, 10003, GeometryLib::Point(4, 3))};
    presentation.Update();
    floor.TakeCalls();
    // Calls the building step directly while trap 41 still stands on (4, 3), bypassing the list
    // comparison that Update makes.
    Trap* again = presentation.CreateTrap(Spawned(41, 10006, GeometryLib::Point(2, 2)));
    ASSERT_NE(again, nullptr);
    // The old node is gone, and building the trap alone adds no new one.
    EXPECT_TRUE(parent.children.empty());
    EXPECT_EQ(floor.TakeCalls(), (Calls{"PlayVisualStateAnimation 1 0"}));
    EXPECT_EQ(world.GetTraps().GetSpawnedTrap(41), again);
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"WARN: Trap number41is being destroyed out of order"}));
}

TEST_F(SpawningFixture, ADroppedBombTakesItsCellAndTheDroppersTimings) {
    auto& dropper = dynamic_cast<FollowSpawningTrap&>(world.TrapByNumber(kBombDropper));
    // The bombs share the fixture's factory and parent. The fixture's own presentation is not
    // updated in this test, so the factory's list holds bombs alone.
    FollowSpawningTrap2D bombs(parent, factory, world.GetTrapFactory(), &dropper, nullptr, tracker,
                               zOrders, world.GetWorld().GetGrid());
    dropper.Enable();
    dropper.GetRawSpawningIntervalTrapState()->spawnedTraps = {
        Spawned(51, 10023, GeometryLib::Point(7, 2))};
    bombs.Update();
    ASSERT_EQ(factory.created.size(), 1u);
    const auto* record =
        dynamic_cast<const IntervalTrapElement*>(factory.created[0].shown->GetTrapElement());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->mapElementID, 10023u);
    EXPECT_EQ(record->trapNumber, 51u);
    EXPECT_EQ(record->gridPosition, GeometryLib::Point(7, 2));
    EXPECT_EQ(record->coveredGrids, PointSet{GeometryLib::Point(7, 2)});
    // Exact float comparison holds as long as the dropper's timings are passed on without
    // arithmetic.
    EXPECT_EQ(record->startOffset, 0.7f);
    EXPECT_EQ(record->activeDuration, 1.1f);
    EXPECT_EQ(record->transitionDuration, 0.3f);
}

} // namespace
} // namespace Zaro
