// Map states between a stepped server world and a client world built from the same level:
// generated, diffed against what the client acknowledged, sent in a snapshot, read with the
// client's own readers, merged and applied.
#include "testsupport/session/SessionWorld.h"

#include "core/elements/floors/AchievementPlaque.h"
#include "core/elements/states/CollectableState.h"
#include "core/elements/states/IMEStates.h"
#include "core/elements/traps/Trap.h"
#include "core/elements/traps/TrapManager.h"
#include "core/level/elements/FreeMapElement.h"
#include "core/session/records/GameState.h"
#include "core/session/snapshots/MapStateDiffer.h"
#include "core/session/snapshots/MapStateMerger.h"
#include "core/session/tests/GoldenBytes.h"
#include "testsupport/elements/TrapRecords.h"
#include "content/floors/DemoFloor.h"
#include "content/floors/ElementRecord.h"
#include "content/floors/MapBuilder.h"
#include "testsupport/session/ClientPlayback.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace Zaro {
namespace {

using Testing::Cycle;
using Testing::MakeGroupRecord;
using Testing::MakeTrapRecord;
using Testing::SessionWorld;

// Traps of three cycles, two of them in a group, and numbered elements of every record.
Zavediduver::Buffer LevelBytes() {
    MapBuilder map;
    map.AddTrap(MakeTrapRecord(10003, 1, {1, 1}, Cycle{0.0f, 0.2f, 0.3f}));
    map.AddTrap(MakeTrapRecord(10022, 2, {2, 1}, Cycle{0.5f, 0.4f, 0.1f}));
    map.AddTrap(MakeTrapRecord(10004, 3, {3, 1}, Cycle{1.0f, 1.0f, 0.5f}));
    for (uint32_t number : {4u, 5u}) {
        // The cast is needed because a uint32_t variable cannot be narrowed inside braces. The two
        // members stand at (4, 2) and (5, 2).
        auto member = MakeTrapRecord(10003, number, {static_cast<int16_t>(number), 2},
                                     Cycle{0.0f, 0.3f, 0.3f});
        // The link is written on both sides: each member names group 9, and the group record below
        // lists 4 and 5.
        member->groupNumber = 9;
        map.AddTrap(std::move(member));
    }
    map.AddGroupedTrap(MakeGroupRecord(9, {4, 5}));
    return map.BuildBytes();
}

// Pairs of record id and element number. The numbers run from 30 to 38, clear of the traps 1 to 5
// and the group 9.
const std::vector<SessionWorld::Element> kElements = {{20006, 30}, {20008, 31}, {20021, 32},
                                                      {10032, 33}, {30130, 34}, {30203, 35},
                                                      {50002, 36}, {50003, 37}, {10041, 38}};

// The server's step of the elements: change a few states as play would.
void PlayElements(SessionWorld& world) {
    auto* lever = world.GetServerElements().GetElement(30)->GetState();
    // The reference cast throws std::bad_cast if element 30 stops having an OnOffState. Element 35
    // needs no cast, as hidden can be reached through the returned state itself.
    dynamic_cast<OnOffState&>(*lever).state = EOnOffState::On;
    world.GetServerElements().GetElement(35)->GetState()->hidden = 1;
}

// The client acknowledges the complete state of tick 10; the server steps on to tick 35 and
// `play` changes elements as play would. The delta against tick 10 goes out in a snapshot,
// and the client reads it with its own readers, merges it and applies it to its world.
void ExpectTheClientCatchesUp(SessionWorld& world, const std::function<void()>& play) {
    world.GetServer().GetTraps().EnableAllTraps();
    MapStateGenerator& generator = world.GetGenerator();
    world.GetServer().Step(10);
    const MapState older = generator.Generate(0);
    MapStateMerger merger;
    // The merger stores the older state under tick 10 and the differ holds the same state, so both
    // ends of the exchange work from one base.
    merger.AddMapState(10, older);
    MapStateDiffer differ;
    differ.SetOriginalState(older);

    // 10 + 25 gives the snapshot's tick 35. The play runs after these steps and before newer is
    // generated, so its changes appear in newer and not in older.
    world.GetServer().Step(25);
    play();
    const MapState newer = generator.Generate(0);
    GameState snapshot;
    snapshot.tick = 35;
    snapshot.mapState = differ.Diff(newer);
    // The delta says which stored state it builds on; the client passes this number to Merge, so
    // it has to be the tick given to AddMapState.
    snapshot.mapState.baseTick = 10;
    ASSERT_FALSE(snapshot.mapState.trapStates.empty()) << "the traps moved on";
    ASSERT_FALSE(snapshot.mapState.elementStates.empty()) << "play changed elements";
    EXPECT_LT(snapshot.mapState.trapStates.size() + snapshot.mapState.elementStates.size(),
              newer.trapStates.size() + newer.elementStates.size())
        << "unchanged entries are not sent";

    const Zavediduver::Buffer bytes = testing::BytesOf(snapshot);
    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    const GameState received = GameState::Deserialize(in, world.GetClientReaders());
    // Leftover bytes would mean that writer and reader disagree about the length of some record.
    EXPECT_TRUE(in.AtEnd());
    MapState merged = merger.Merge(received.mapState.baseTick, received.mapState);
    EXPECT_EQ(merged.baseTick, 10u) << "a merged state keeps its delta's base";
    // The base is cleared so that the comparison is with a complete state, which is how newer was
    // generated.
    merged.baseTick = 0;
    EXPECT_EQ(merged, newer);

    world.ApplyToClient(merged);
    EXPECT_EQ(world.GenerateOnClient(0), newer) << "the client world shows the server's";
}

TEST(SessionWorld, ADeltaMergedOnTheClientGivesTheServersNewerState) {
    SessionWorld world(LevelBytes(), kElements);
    ExpectTheClientCatchesUp(world, [&] { PlayElements(world); });
}

TEST(SessionWorld, TheDemoFloorReachesAClientWorld) {
    SessionWorld world(BuildDemoMap().BuildBytes(), SessionWorld::MapRecords::Numbered);
    ASSERT_EQ(world.GetServerElements().GetElements().size(), 5u)
        << "checkpoint, lever, door, coin and exit pad";
    ExpectTheClientCatchesUp(world, [&] {
        for (const auto& [number, element] : world.GetServerElements().GetElements()) {
            // The pointer casts give null for states of another type, so elements with neither
            // state are passed over and no element number has to be known here.
            if (auto* pickUp = dynamic_cast<CollectableState*>(element->GetState())) {
                pickUp->collectedState = CollectableState::Collected;
                pickUp->collector = 0;
            }
            if (auto* door = dynamic_cast<DoorState*>(element->GetState())) {
                door->state = EDoorState::Opened;
            }
        }
    });
}

TEST(SessionWorld, OnlyTheMapsOwnTrapsAreSent) {
    SessionWorld world(LevelBytes());
    // The record goes in with trap number 0, and the failure message prints the number it holds
    // after Spawn. It shares the id 10003 with map traps, so its type cannot be what keeps it out.
    auto spawnedRecord = MakeTrapRecord(10003, 0, {7, 7}, Cycle{0.0f, 0.2f, 0.3f});
    Trap* spawned = world.GetServer().GetTrapFactory().Spawn(spawnedRecord.get());
    ASSERT_NE(spawned, nullptr);
    // The group is proved to exist first; otherwise its absence from the numbers would show
    // nothing.
    ASSERT_NE(world.GetServer().GetTraps().GetTrapGroupByNumber(9), nullptr);

    const MapState state = world.GetGenerator().Generate(0);
    std::vector<uint32_t> numbers;
    for (const auto& entry : state.trapStates) {
        numbers.push_back(entry.first);
    }
    EXPECT_EQ(numbers, (std::vector<uint32_t>{1, 2, 3, 4, 5}))
        << "neither the group 9 nor the spawned trap " << spawnedRecord->trapNumber;
}

TEST(SessionWorld, ATrapNumberMetTwiceSendsTheFirstTrapsState) {
    MapBuilder map;
    map.AddTrap(MakeTrapRecord(10003, 5, {1, 1}, Cycle{0.0f, 0.2f, 0.3f}));
    map.AddTrap(MakeTrapRecord(10003, 5, {2, 1}, Cycle{0.0f, 0.2f, 0.3f}));
    SessionWorld world(map.BuildBytes());
    // Both traps carry number 5, so hiding the second is what tells them apart: the value 0 below
    // can come from the first trap alone.
    world.GetServer().GetComponents().traps[1]->Hide();
    const MapState state = world.GetGenerator().Generate(0);
    ASSERT_EQ(state.trapStates.size(), 1u);
    EXPECT_EQ(state.trapStates.at(5)->hidden, 0);
}

TEST(SessionWorld, TheClientRefusesAStateForANumberItsWorldDoesNotHold) {
    SessionWorld world(LevelBytes(), kElements);
    const struct {
        const char* name;
        bool trap;
        uint32_t number;
        const char* error;
    } rows[] = {
        {"a trap number no map trap has", true, 77, "invalid trap number"},
        {"the number of a trap group", true, 9, "invalid trap number"},
        {"an element number the world lacks", false, 77, "No such element number"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The trap flag picks which of the two maps gets the entry. OnOffState merely gives the
        // entry something to write; the number is what the reader must refuse.
        MapState state;
        (row.trap ? state.trapStates : state.elementStates)
            .emplace(row.number, std::make_unique<OnOffState>());
        const Zavediduver::Buffer bytes = testing::BytesOf(state);
        Zavediduver::ByteReader in(bytes.data(), bytes.size());
        try {
            MapState::Deserialize(in, world.GetClientReaders());
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), row.error);
        }
    }
}

// The map's own elements on both sides, not stand-ins: the server's plaque lights while a unit
// stands at it, and the client's follows the states it reads into its own plaque.
TEST(SessionWorld, AClientsPlaqueLightsAndGoesOutWithTheServers) {
    MapBuilder map = Testing::CellMap(16, 16);
    auto record = std::make_unique<AchievementPlaqueElement>();
    record->mapElementID = 1000002;
    record->elementNumber = 120;
    record->position = {40, 40};
    record->triggerGrid = {2, 2};
    map.AddMapElement(AsElement(std::move(record)));
    SessionWorld world(map.BuildBytes());
    MapStateGenerator generator;
    // The generator is given the numbered map elements and nothing else, which is why the reader
    // in send can leave its first factory null.
    generator.SetNumberedMapElements(&world.GetServer().GetElements());
    NumberedElementStateFactoryImpl clientElements(world.GetClient().GetElements());
    const uint32_t own = 1;
    Testing::ClientPlayback playback(0, own);
    GameStateInterpolator& interpolator = playback.interpolator;
    interpolator.SetNumberedElementManger(&world.GetClient().GetElements());
    auto& server = world.GetServer().ElementByNumber<AchievementPlaque>(120);
    auto& client = world.GetClient().ElementByNumber<AchievementPlaque>(120);

    // Sends a complete state without a diff, through the same bytes a client would read, and hands
    // it to the interpolator. It is called once after each change on the server's side.
    const auto send = [&] {
        const Zavediduver::Buffer bytes = testing::BytesOf(generator.Generate(own));
        Zavediduver::ByteReader in(bytes.data(), bytes.size());
        interpolator.SetNumberedElementStates(MapState::Deserialize(in, {nullptr, &clientElements}),
                                              0.0f);
    };
    world.GetServer().AddUnit(own, world.GetServer().GetWorld().CellCentre(2, 2));
    world.GetServer().Step(6);
    // The server's plaque has to be lit first, or the client's state would prove nothing about
    // following it.
    ASSERT_TRUE(server.IsOn());
    // Hiding before the send puts two changes, on and hidden, into one state.
    server.Hide();
    send();
    EXPECT_TRUE(client.IsOn());
    EXPECT_EQ(client.GetState()->hidden, 1);

    world.GetServer().PlaceUnit(own, 5, 5);
    world.GetServer().Step(2);
    ASSERT_FALSE(server.IsOn());
    send();
    EXPECT_FALSE(client.IsOn());

    // The door's hidden is 0 while the client's is 1, so taking over even that field from the
    // wrong record would show. A null state must leave the plaque unchanged too.
    DoorState door;
    door.hidden = 0;
    client.SetState(&door);
    client.SetState(nullptr);
    EXPECT_EQ(client.GetState()->hidden, 1) << "other records are ignored";
}

} // namespace
} // namespace Zaro
