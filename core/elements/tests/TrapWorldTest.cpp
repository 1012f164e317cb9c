/*
 * Runs traps against units in complete worlds and checks state transfer and teardown. The first
 * tests put a unit on a trap's cell, step the world by 0.03 s at a time and read the unit's
 * overtake state, with a map event counting the kills. The transfer test steps a server world and
 * feeds its serialized trap states to a client world. The last tests cover destruction order,
 * using components whose destructors read the objects they point to.
 */
#include "core/elements/groups/GenericElementGroup.h"
#include "core/elements/states/IMEStates.h"
#include "core/elements/traps/DelayedTrap.h"
#include "core/elements/traps/IntervalTrap.h"
#include "core/elements/traps/RawTrapStateFactory.h"
#include "foundation/utilities/BinaryStream.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/EventRecords.h"
#include "testsupport/elements/TrapRecords.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;
using Testing::CellMap;
using Testing::Cycle;
using Testing::ElementWorld;
using Testing::MakeGroupRecord;
using Testing::MakeTrapRecord;

// An event fired each time trap `trap` kills a unit (up to ten times); it plays dialog 5.
void AddKilledByTrapEvent(MapBuilder& map, uint32_t trap) {
    // The dialog must be in the map under number 5, the one the event's action names.
    map.AddDialog(DialogEntry("", "", 5, {}));
    map.AddMapEvent(Testing::MakeEvent(30, Testing::NumberTrigger(17, trap, 10),
                                       Testing::MakeActions(Testing::NumberAction(4, 5))));
}

// Kills reported by trap `trap`: the event above counts them.
uint32_t KillsBy(ElementWorld& world) {
    // The 10 must match the count given to the trigger in AddKilledByTrapEvent: with 8 left, two
    // kills were reported. Beyond ten kills the result can no longer grow.
    return 10 - world.GetEvents().GetTriggerCountLeft(30);
}

PlayerState Overtake(const SteerableUnit& unit) {
    return unit.steerable.GetStateManager().GetOvertakeState();
}

TEST(TrapWorldTest, AUnitOnActiveSpikesDiesAndRespawnsAtItsCheckpointTwoSecondsLater) {
    MapBuilder map = CellMap(16, 16);
    // The map's spawn point (40, 72) is the checkpoint cell (2, 4).
    map.SetSpawnPoint({40, 72});
    map.AddTrap(MakeTrapRecord(10022, 1, {8, 8}, {0.0f, 1.0f, 0.2f}));
    AddKilledByTrapEvent(map, 1);
    ElementWorld world(map.BuildBytes());
    world.GetTraps().EnableAllTraps();
    SteerableUnit& unit = world.AddUnit(1, world.GetWorld().CellCentre(8, 8));

    // The spikes rise for 0.1 s; they are up on the fourth step, and the trigger of that step
    // applies them.
    world.Step(3);
    // Three steps make 0.09 s, still short of the 0.1 s rise; the fourth reaches 0.12 s, and the
    // kill, its event and the dialog all follow within that step.
    EXPECT_EQ(Overtake(unit), PlayerState::None);
    EXPECT_EQ(KillsBy(world), 0u);
    world.Step();
    EXPECT_EQ(Overtake(unit), PlayerState::SpikeDeath);
    EXPECT_EQ(KillsBy(world), 1u);
    EXPECT_TRUE(world.GetDialogs().IsDialogPlaying());

    // While it plays its death on the spikes, nothing is applied to it again.
    world.Step(66);
    // Two seconds of death fall between steps: 66 steps make 1.98 s and the unit still lies on the
    // spikes, the 67th makes 2.01 s and it stands at the checkpoint. The 100 steps after that show
    // that it is not killed again there.
    EXPECT_EQ(Overtake(unit), PlayerState::SpikeDeath);
    EXPECT_EQ(unit.steerable.GetPosition(), world.GetWorld().CellCentre(8, 8));
    EXPECT_EQ(KillsBy(world), 1u);
    world.Step();
    EXPECT_EQ(Overtake(unit), PlayerState::None);
    EXPECT_EQ(unit.steerable.GetPosition(), world.GetWorld().CellCentre(2, 4));
    world.Step(100);
    EXPECT_EQ(Overtake(unit), PlayerState::None);
    EXPECT_EQ(KillsBy(world), 1u);
}

TEST(TrapWorldTest, AUnitKilledOnADelayedTrapNeitherArmsItNorIsHitByIt) {
    MapBuilder map = CellMap(16, 16);
    // Resting on and disabled: the trap door acts on every step.
    auto door = MakeTrapRecord(10003, 1, {8, 8}, {0.0f, 1.0f, 0.2f});
    door->initiallyOn = 1;
    map.AddTrap(std::move(door));
    map.AddTrap(MakeTrapRecord<DelayedTrapElement>(10006, 2, {8, 8}, {0.0f, 1.0f, 0.2f}));
    AddKilledByTrapEvent(map, 1);
    ElementWorld world(map.BuildBytes());
    // Only the delayed trap is enabled. EnableAllTraps would also start the door's cycle, and the
    // door has to stay in its resting state.
    world.TrapByNumber(2).Enable();
    SteerableUnit& unit = world.AddUnit(1, world.GetWorld().CellCentre(8, 8));
    world.Step(10);

    EXPECT_EQ(Overtake(unit), PlayerState::FallDeath);
    auto& spikes = dynamic_cast<DelayedTrap&>(world.TrapByNumber(2));
    // The spikes have no delay, so had the unit armed them they would have left Off within the ten
    // steps. The single kill is the door's, although the door goes on acting on the dead unit's
    // cell.
    EXPECT_FALSE(spikes.IsTriggered());
    EXPECT_EQ(spikes.GetTrapState(), EIntervalTrapState::Off);
    EXPECT_EQ(KillsBy(world), 1u);
}

TEST(TrapWorldTest, ALivingUnitSetsOffADelayedTrapAndIsHitWhenItFires) {
    MapBuilder map = CellMap(16, 16);
    map.SetSpawnPoint({40, 72});
    map.AddTrap(MakeTrapRecord<DelayedTrapElement>(10006, 2, {8, 8}, {0.5f, 1.0f, 0.2f}));
    ElementWorld world(map.BuildBytes());
    world.GetTraps().EnableAllTraps();
    SteerableUnit& unit = world.AddUnit(1, world.GetWorld().CellCentre(8, 8));
    auto& spikes = dynamic_cast<DelayedTrap&>(world.TrapByNumber(2));

    world.Step();
    EXPECT_TRUE(spikes.IsTriggered());
    // Armed on step 1; 0.5 s of delay is 17 steps of 0.03 s.
    world.Step(16);
    // 16 steps after arming make 0.48 s, so nothing has fired yet. The 17th makes 0.51 s, and the
    // spikes become active and hit the unit in that same step.
    EXPECT_EQ(Overtake(unit), PlayerState::None);
    world.Step();
    EXPECT_EQ(spikes.GetTrapState(), EIntervalTrapState::Active);
    EXPECT_EQ(Overtake(unit), PlayerState::SpikeDeath);
}

// A client world applies every trap state the server sends and then holds equal records.
TEST(TrapWorldTest, AClientWorldFedTheServersStatesHoldsEqualRecords) {
    MapBuilder map = CellMap(16, 16);
    map.AddTrap(MakeTrapRecord(10003, 1, {2, 2}, {0.0f, 0.2f, 0.3f}));
    map.AddTrap(MakeTrapRecord(10004, 2, {3, 2}, {0.4f, 0.5f, 0.1f}));
    auto line = MakeTrapRecord<LineIntervalTrapElement>(10026, 3, {4, 9}, {0.1f, 0.3f, 0.3f});
    line->length = 4;
    map.AddTrap(std::move(line));
    map.AddTrap(MakeTrapRecord<DelayedTrapElement>(10006, 4, {6, 6}, {0.2f, 0.3f, 0.1f}));
    auto vortex = MakeTrapRecord<RadialTrapElement>(10014, 5, {10, 10}, {0.0f, 0.7f, 0.2f});
    vortex->radius = 20;
    vortex->hidden = 1;
    map.AddTrap(std::move(vortex));
    for (uint32_t number = 6; number <= 8; ++number) {
        auto member =
            MakeTrapRecord(10003, number, {static_cast<int16_t>(number), 12}, {0.0f, 0.2f, 0.2f});
        member->groupNumber = 20;
        map.AddTrap(std::move(member));
    }
    map.AddGroupedTrap(MakeGroupRecord<SequentialGroupedIntervalTrapElement>(20, {6, 7, 8}));
    const Zavediduver::Buffer bytes = map.BuildBytes();

    // Both worlds load the same bytes, so a trap number means the same trap on either side, which
    // the transfer below depends on.
    ElementWorld server(bytes);
    ElementWorld client(bytes, ElementWorld::Side::Client);
    RawTrapStateFactory states(client.GetTraps());
    server.GetTraps().EnableAllTraps();
    server.GetTraps().GetTrapGroupByNumber(20)->Enable();
    // The unit stands on the cell of delayed trap 4; without it that trap would not be set off and
    // its state would never change.
    server.AddUnit(1, server.GetWorld().CellCentre(6, 6));

    int changes = 0;
    // Only the server is stepped, so whatever changes in the client comes from SetState. The 120
    // steps are 3.6 s, several full cycles of the interval traps.
    for (int step = 0; step < 120; ++step) {
        server.Step();
        for (const auto& trap : server.GetComponents().traps) {
            // The map state's entry: the number, then the state record.
            Zavediduver::BinaryStream stream;
            trap->GetState()->Serialize(stream);
            const Zavediduver::Buffer& entry = stream.GetBuffer();
            const unsigned int number = trap->GetTrapElement()->trapNumber;
            const auto received =
                states.Create(number, Zavediduver::ByteReader(entry.data(), entry.size()));
            ASSERT_EQ(received->GetReadSize(), entry.size());
            Trap& mirror = client.TrapByNumber(number);
            // The comparison has to come before SetState: afterwards the mirror equals the
            // received record and no change would be counted.
            if (*mirror.GetState() != *received) {
                ++changes;
            }
            mirror.SetState(received.get());
            ASSERT_TRUE(*mirror.GetState() == *trap->GetState()) << "trap " << number;
        }
    }
    // Guards against an empty success: if the server's traps never moved, the equality checks
    // above would hold without any state having been carried over.
    EXPECT_GT(changes, 20);
    EXPECT_EQ(client.TrapByNumber(5).GetState()->hidden, 1);
    // The client never advanced a clock of its own.
    EXPECT_EQ(dynamic_cast<IntervalTrap&>(client.TrapByNumber(1)).GetDeltaTime(), 0.0f);
    EXPECT_FALSE(client.TrapByNumber(1).IsEnabled());
}

// Components whose destructors look at what they point at, logging the order they go in.
class Watched : public Trap {
public:
    Watched(TrapElement* record, std::string name, std::vector<std::string>& log,
            std::vector<InteractiveMapElement*> watching = {})
        : Trap(record, nullptr), m_name(std::move(name)), m_log(log),
          m_watching(std::move(watching)) {}
    // The members are still alive while this body runs, so m_watching can be read. The trap's own
    // name is logged last, after what it sees, and the log must outlive the trap.
    ~Watched() override {
        for (InteractiveMapElement* element : m_watching) {
            // Reads the other object: a use after free if it is already gone.
            m_log.push_back(m_name + " sees " + std::to_string(element->GetState()->hidden));
        }
        m_log.push_back(m_name);
    }

    void Enable() override {}
    void Disable() override {}
    bool IsEnabled() const override { return false; }
    bool ShouldInteract(const Point&, SteerableUnit*) override { return false; }
    void Reset() override {}
    using Trap::GetState;
    // Declaring this override hides the base class's other GetState overloads, so the using line
    // above brings them back. The state stays at its defaults, hence the "sees 0" entries.
    InteractiveMapElementState* GetState() override { return &m_state; }
    void SetState(InteractiveMapElementState*) override {}
    void Update(float) override {}

private:
    std::string m_name;
    std::vector<std::string>& m_log;
    std::vector<InteractiveMapElement*> m_watching;
    InteractiveMapElementState m_state;
};

class WatchedGroup : public GenericElementGroup<Trap> {
public:
    WatchedGroup(TrapElement* record, Members members, std::vector<std::string>& log)
        : GenericElementGroup<Trap>(record, std::move(members), 0.0f), m_log(log) {}
    // The base class is destroyed only after this body, so GetMembers still works here; the
    // members themselves must still exist as well.
    ~WatchedGroup() override {
        for (Trap* member : GetMembers()) {
            m_log.push_back("group sees " + std::to_string(member->GetState()->hidden));
        }
    }
    uint32_t GetGroupNumber() const override { return 1; }

private:
    std::vector<std::string>& m_log;
};

TEST(TrapWorldTest, ComponentsGoGroupsBeforeElementsAndElementsBeforeTraps) {
    std::vector<std::string> log;
    TrapElement record;
    {
        InteractiveMapComponents components;
        components.traps.push_back(std::make_unique<Watched>(&record, "trap a", log));
        components.traps.push_back(std::make_unique<Watched>(&record, "trap b", log));
        Trap* a = components.traps[0].get();
        Trap* b = components.traps[1].get();
        components.trapGroups.push_back(
            std::make_unique<WatchedGroup>(&record, std::vector<Trap*>{a, b}, log));
        components.interactiveElements.push_back(std::make_unique<Watched>(
            &record, "element", log, std::vector<InteractiveMapElement*>{a}));
        // Points at the element added just before, which must therefore outlive it: within this
        // list the later entry has to go first.
        components.interactiveElements.push_back(std::make_unique<Watched>(
            &record, "element group", log,
            std::vector<InteractiveMapElement*>{components.interactiveElements[0].get()}));
    }
    // Elements go first, then groups, then traps, and within a list the last one added goes first,
    // so whatever points goes before what it points to. std::vector promises no order for
    // destroying its elements, so the order inside a list must not be left to it.
    EXPECT_EQ(log, (std::vector<std::string>{"element group sees 0", "element group",
                                             "element sees 0", "element", "group sees 0",
                                             "group sees 0", "trap b", "trap a"}));
}

TEST(TrapWorldTest, AWorldWithSpawnedTrapsAndGroupsIsTornDownInReverseOrder) {
    MapBuilder map = CellMap(16, 16);
    for (uint32_t number = 1; number <= 2; ++number) {
        auto member =
            MakeTrapRecord(10003, number, {static_cast<int16_t>(number), 1}, {0.0f, 0.2f, 0.2f});
        member->groupNumber = 9;
        map.AddTrap(std::move(member));
    }
    map.AddGroupedTrap(MakeGroupRecord(9, {1, 2}));
    std::vector<std::unique_ptr<IntervalTrapElement>> spawnRecords;
    for (int i = 0; i < 3; ++i) {
        spawnRecords.push_back(MakeTrapRecord(10003, 0, {5, 5}, {0.0f, 0.2f, 0.2f}));
    }
    {
        // The spawn records are declared outside this block because they have to outlive the world
        // whose traps were built from them.
        ElementWorld world(map.BuildBytes());
        for (const auto& record : spawnRecords) {
            world.GetTrapFactory().Spawn(record.get())->Enable();
        }
        world.GetTraps().GetTrapGroupByNumber(9)->Enable();
        world.AddUnit(1, world.GetWorld().CellCentre(5, 5));
        world.Step(20);
        // Takes out the middle one of the three spawned traps, with its number read from the
        // record Spawn filled in. The world then steps on and is torn down with a gap among its
        // spawned traps, an enabled group and a unit present.
        world.GetTrapFactory().RemoveSpawned(spawnRecords[1]->trapNumber);
        world.Step(5);
    }
    // There is no value to compare: the test passes if the world's destruction at the end of the
    // block completes without a crash.
    SUCCEED();
}

} // namespace
} // namespace Zaro
