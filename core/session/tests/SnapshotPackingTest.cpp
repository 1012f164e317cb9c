// Snapshots as the server builds and packs them for each client: a stepped world on a level
// with cycling traps, the replies read back with the client's own readers.
#include "core/session/input/InputAckTracker.h"
#include "core/session/input/InputManager.h"
#include "core/session/input/InputSendTracker.h"
#include "core/session/protocol/CommandID.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/session/scores/MoneyScoreKeeper.h"
#include "core/session/scores/ScoreKeeperManager.h"
#include "core/session/snapshots/GSCommandPusher.h"
#include "core/session/snapshots/GameStateGenerator.h"
#include "core/session/snapshots/GameStatePacker.h"
#include "core/session/snapshots/MapStateMerger.h"
#include "core/session/snapshots/MultiClientCommandPusher.h"
#include "foundation/utilities/ClientDataQueue.h"
#include "foundation/utilities/Exceptions.h"
#include "testsupport/session/SessionLevel.h"
#include "testsupport/session/SessionWorld.h"

#include <cstdint>
#include <map>
#include <gtest/gtest.h>
#include <vector>

namespace Zaro {
namespace {

using Testing::SessionWorld;

constexpr uint32_t Client = 5;

// The server's snapshot parts over a session world: generator, packer, acknowledgement
// tracker and one client's pusher, as the server wires them.
struct Server {
    Server()
        : world(Testing::BuildSessionLevel(12).BuildBytes()),
          generator(world.GetServer().GetWorld().GetUnits(),
                    world.GetServer().GetWorld().GetSimulator(), players),
          pushers(generator, outgoing) {
        world.GetServer().GetTraps().EnableAllTraps();
        generator.SetMapStateGenerator(&world.GetGenerator());
        generator.SetInputAckTracker(&acks);
        pushers.SetGameStatePacker(&packer);
        pushers.SetMasterPusher(0);
        world.GetServer().AddUnit(Client, GeometryLib::FPoint(40, 40));
        players.Create(Client);
        pushers.Create(Client);
    }

    // The reply to one request of the client that acknowledged `ackedTick`.
    GameState Reply(uint32_t ackedTick) { return Reply(Client, ackedTick); }
    GameState Reply(uint32_t client, uint32_t ackedTick) {
        packer.SetLastAckedTick(client, ackedTick);
        Halvo::CommandHeader header(client, static_cast<uint32_t>(CommandID::StateSyncResponse), 0,
                                    0, 0);
        header.routeSource = 0;
        header.routeDestination = client;
        pushers.GetPusher(client).Push(header);
        EXPECT_EQ(outgoing.read_available(), 1u);
        const Zavediduver::ClientData message = outgoing.front();
        outgoing.pop();
        Zavediduver::ByteReader in(message.payload.data(), message.payload.size());
        Halvo::CommandHeader::Deserialize(in);
        GameState state = GameState::Deserialize(in, world.GetClientReaders());
        EXPECT_TRUE(in.AtEnd());
        return state;
    }

    uint32_t Tick() { return world.GetServer().GetWorld().GetSimulator().GetTick(); }

    SessionWorld world;
    PlayerInfoManager players;
    InputAckTracker acks;
    GameStateGenerator generator;
    GameStatePacker packer;
    Zavediduver::ClientDataQueue outgoing{16};
    MultiClientCommandPusher pushers;
};

TEST(SnapshotPacking, RepliesAreCompleteUntilAnAcknowledgementAndAfterItLeavesTheStore) {
    Server server;
    const std::size_t traps = server.world.GetGenerator().Generate(Client).trapStates.size();
    ASSERT_EQ(traps, 12u);

    server.world.GetServer().Step();
    const GameState first = server.Reply(0);
    EXPECT_EQ(first.mapState.baseTick, 0u);
    EXPECT_EQ(first.mapState.trapStates.size(), traps) << "the first reply is complete";
    ASSERT_EQ(first.clientStates.size(), 1u);
    EXPECT_EQ(first.clientStates[0].clientId, Client);

    // Replies up to tick 40; an acknowledgement of 0 is none, and they stay complete.
    while (server.Tick() < 40) {
        server.world.GetServer().Step();
        EXPECT_EQ(server.Reply(0).mapState.trapStates.size(), traps);
    }
    const MapState at40 = server.world.GetGenerator().Generate(Client);

    // After the client acknowledges 40: deltas on base 40 with only what changed since.
    server.world.GetServer().Step(7);
    const MapState now = server.world.GetGenerator().Generate(Client);
    std::size_t changed = 0;
    for (const auto& [number, record] : now.trapStates) {
        changed += *record != *at40.trapStates.at(number) ? 1 : 0;
    }
    ASSERT_GT(changed, 0u);
    ASSERT_LT(changed, traps);
    const GameState delta = server.Reply(40);
    EXPECT_EQ(delta.tick, server.Tick());
    EXPECT_EQ(delta.mapState.baseTick, 40u);
    EXPECT_EQ(delta.mapState.trapStates.size(), changed);
    for (const auto& [number, record] : delta.mapState.trapStates) {
        EXPECT_TRUE(*record == *now.trapStates.at(number)) << "trap " << number;
    }

    // The acknowledgement stops moving; once 100 newer states are stored, tick 40 has left
    // the store and the replies are complete again.
    while (server.packer.HasStoredTick(Client, 40)) {
        EXPECT_EQ(server.Reply(40).mapState.baseTick, 40u);
        server.world.GetServer().Step();
    }
    EXPECT_EQ(server.packer.GetStoredCount(Client), GameStatePacker::MaxStoredStates);
    const GameState complete = server.Reply(40);
    EXPECT_EQ(complete.mapState.baseTick, 0u);
    EXPECT_EQ(complete.mapState.trapStates.size(), traps);
}

// Every client's replies, laid over what that client holds, give the server's state, and
// carry just the entries that changed since the acknowledged base: for clients that share a
// base, one on a base left far behind, and one that joins mid-game.
TEST(SnapshotPacking, ClientsOnAnyAcknowledgementMergeTheServersState) {
    Server server;
    constexpr uint32_t Behind = Client + 1;
    constexpr uint32_t Late = Client + 2;
    struct Receiver {
        MapStateMerger merger;
        std::vector<uint32_t> ticks; // received, in order
    };
    std::map<uint32_t, Receiver> receivers;
    receivers[Client];
    receivers[Behind];
    server.pushers.Create(Behind);
    std::map<uint32_t, MapState> complete; // the server's, by tick
    std::size_t deltas = 0;
    while (server.Tick() < 60) {
        server.world.GetServer().Step();
        if (server.Tick() == 30) {
            server.pushers.Create(Late);
            receivers[Late];
        }
        complete[server.Tick()] = server.world.GetGenerator().Generate(Client);
        for (auto& [client, receiver] : receivers) {
            SCOPED_TRACE(testing::Message() << "client " << client << ", tick " << server.Tick());
            const std::vector<uint32_t>& ticks = receiver.ticks;
            // Acknowledgements three replies late; the one behind stays on its second reply.
            uint32_t acked = 0;
            if (client == Behind && ticks.size() >= 2) {
                acked = ticks[1];
            } else if (client != Behind && ticks.size() >= 3) {
                acked = ticks[ticks.size() - 3];
            }
            const GameState reply = server.Reply(client, acked);
            ASSERT_EQ(reply.tick, server.Tick());
            const MapState& now = complete.at(reply.tick);
            ASSERT_EQ(reply.mapState.baseTick, acked);
            if (acked != 0) {
                ++deltas;
                const MapState& base = complete.at(acked);
                std::size_t changed = 0;
                for (const auto& [number, record] : now.trapStates) {
                    changed += *record != *base.trapStates.at(number) ? 1 : 0;
                }
                EXPECT_EQ(reply.mapState.trapStates.size(), changed);
            }
            const MapState merged = receiver.merger.Merge(acked, reply.mapState);
            ASSERT_EQ(merged.trapStates.size(), now.trapStates.size());
            for (const auto& [number, record] : now.trapStates) {
                EXPECT_TRUE(*record == *merged.trapStates.at(number)) << "trap " << number;
            }
            receiver.merger.AddMapState(reply.tick, merged);
            receiver.ticks.push_back(reply.tick);
        }
    }
    EXPECT_GT(deltas, 100u);
}

TEST(SnapshotPacking, TheStoreKeepsTheFirstStateOfATickAndTakesOnlyStoredAcknowledgements) {
    GameStatePacker packer;
    GameState first;
    first.tick = 3;
    first.mapState.dialogueNumber = 1;
    GameState second = first;
    second.mapState.dialogueNumber = 2;
    packer.AddGameState(Client, first);
    packer.AddGameState(Client, second);
    EXPECT_EQ(packer.GetStoredCount(Client), 1u);

    packer.SetLastAckedTick(Client, 4); // never sent
    GameState next;
    next.tick = 5;
    EXPECT_EQ(packer.Pack(Client, next).mapState.baseTick, 0u);
    packer.SetLastAckedTick(Client, 3);
    EXPECT_EQ(packer.Pack(Client, next).mapState.baseTick, 3u);
    // Another client's store is its own.
    EXPECT_EQ(packer.Pack(Client + 1, next).mapState.baseTick, 0u);
    packer.Remove(Client);
    EXPECT_EQ(packer.Pack(Client, next).mapState.baseTick, 0u);
    EXPECT_EQ(packer.GetStoredCount(Client), 0u);
}

TEST(SnapshotPacking, AStoredStateOfTickZeroIsNeverAReference) {
    // A delta on base 0 would read as a complete state on the client, which would then take
    // the few changed entries for the whole map.
    GameStatePacker packer;
    GameState start;
    start.tick = 0;
    packer.AddGameState(Client, start);
    packer.SetLastAckedTick(Client, 0);
    GameState later;
    later.tick = 1;
    later.mapState.baseTick = 7;
    EXPECT_EQ(packer.Pack(Client, later).mapState.baseTick, 0u);
    EXPECT_TRUE(packer.Pack(Client, later) == [&] {
        GameState expected = later;
        expected.mapState.baseTick = 0;
        return expected;
    }());
}

TEST(SnapshotPacking, TheClientsRecordTakesAnInputTickPerCommand) {
    SessionWorld world(Testing::BuildSessionLevel(1).BuildBytes());
    PlayerInfoManager players;
    InputManager inputs;
    InputSendTracker sent;
    GameStateGenerator generator(world.GetClient().GetWorld().GetUnits(),
                                 world.GetClient().GetWorld().GetSimulator(), players);
    generator.SetInputManager(&inputs);
    generator.SetInputSendTracker(&sent);
    inputs.Create(Client);

    const InputData tap(InputID::MoveTo, GeometryLib::FPoint(3, 4));
    inputs.AddInputData(Client, tap);
    const GameState withInput = generator.Generate(Client);
    const GameState stateRequest = generator.Generate(Client); // nothing pending
    inputs.AddInputData(Client, tap);
    const GameState nextInput = generator.Generate(Client);
    ASSERT_EQ(withInput.inputStates.size(), 1u);
    EXPECT_EQ(withInput.inputStates[0].inputTick, 1u);
    EXPECT_EQ(stateRequest.inputStates.size(), 1u) << "the unacknowledged state goes again";
    ASSERT_EQ(nextInput.inputStates.size(), 2u);
    EXPECT_EQ(nextInput.inputStates[1].inputTick, 3u);
    EXPECT_TRUE(withInput.mapState == MapState()) << "a client sends no map state";
    EXPECT_TRUE(withInput.ackedInputTicks.empty());

    // Without a send tracker the stamped states themselves go, once.
    GameStateGenerator plain(world.GetClient().GetWorld().GetUnits(),
                             world.GetClient().GetWorld().GetSimulator(), players);
    plain.SetInputManager(&inputs);
    inputs.AddInputData(Client, tap);
    EXPECT_EQ(plain.Generate(Client).inputStates.size(), 1u);
    EXPECT_TRUE(plain.Generate(Client).inputStates.empty());
}

TEST(SnapshotPacking, EachClientHasOnePusherAndRepliesCarryTheScores) {
    Server server;
    ScoreKeeperManager scores;
    MoneyScoreKeeper money(server.world.GetServer().GetWorld().GetUnits());
    scores.Add(&money);
    money.Create(Client);
    money.SetMoney(Client, 12);
    server.pushers.SetScoreKeeperManager(&scores);

    // Creating a client again keeps its pusher and numbering.
    Halvo::CommandPusher& pusher = server.pushers.GetPusher(Client);
    pusher.SetCommandNumber(9);
    server.pushers.Create(Client);
    EXPECT_EQ(&server.pushers.GetPusher(Client), &pusher);
    EXPECT_EQ(server.pushers.GetPusher(Client).GetCommandNumber(), 9u);
    EXPECT_TRUE(server.pushers.HasPusher(0)) << "the master pusher";
    EXPECT_THROW(server.pushers.GetPusher(77), Zavediduver::ClientIDNotFoundException);

    server.acks.ProcessInputStates(Client, {InputState(Client, 4, {})});
    Halvo::CommandHeader header(Client, static_cast<uint32_t>(CommandID::StateSyncResponse), 0, 0,
                                0);
    pusher.Push(header);
    const Zavediduver::ClientData message = server.outgoing.front();
    server.outgoing.pop();
    Zavediduver::ByteReader in(message.payload.data(), message.payload.size());
    EXPECT_EQ(Halvo::CommandHeader::Deserialize(in).number, 9u);
    const GameState reply = GameState::Deserialize(in, server.world.GetClientReaders());
    ASSERT_EQ(reply.ackedInputTicks.size(), 1u);
    EXPECT_EQ(reply.ackedInputTicks[0].ticks, std::vector<uint32_t>{4});
    // The money block follows the record at once.
    EXPECT_EQ(in.Read<uint32_t>("count"), 1u);
    EXPECT_EQ(in.Read<uint32_t>("client"), Client);
    EXPECT_EQ(in.Read<int32_t>("money"), 12);
    EXPECT_TRUE(in.AtEnd());

    // A generic push carries no record and stores nothing.
    const std::size_t stored = server.packer.GetStoredCount(Client);
    Halvo::CommandHeader exit(Client, static_cast<uint32_t>(CommandID::ExitConfirmed), 0, 0, 1);
    pusher.PushGeneric(exit);
    EXPECT_EQ(server.outgoing.front().payload.size(), Halvo::CommandHeader::Size);
    EXPECT_EQ(server.packer.GetStoredCount(Client), stored);
    server.pushers.Remove(Client);
    EXPECT_FALSE(server.pushers.HasPusher(Client));
}

} // namespace
} // namespace Zaro
