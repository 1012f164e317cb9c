// The kick (command 13 and the server's players kicker) and the host's set-host-id command
// (10), with what they send through the server's state pushers.
#include "core/session/protocol/CommandID.h"
#include "core/session/protocol/KickPlayersHeader.h"
#include "core/session/records/GameInstance.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/session/server/KickPlayersCommand.h"
#include "core/session/server/SetGameFromIDCommand.h"
#include "core/session/snapshots/GameStateGenerator.h"
#include "core/session/snapshots/MultiClientCommandPusher.h"
#include "core/units/SteerableSimulator.h"
#include "core/units/SteerableUnitManager.h"
#include "foundation/utilities/ClientCreator.h"
#include "foundation/utilities/EndpointChanger.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Zaro {
namespace {

// Differs from the client ids used below, so a check on a message's source or destination can't
// pass by mistaking a client for the host.
constexpr uint32_t HostID = 40;

// Keeps removals in call order, duplicates included, because the kick test compares the whole list
// with the ids it asked to kick.
class RecordingClients : public Zavediduver::ClientCreator {
public:
    std::vector<unsigned int> removed;

protected:
    void DoCreate(unsigned int) override {}
    void DoRemove(unsigned int clientId) override { removed.push_back(clientId); }
};

// Only DropEndpoint leaves a trace. A kick that went through RemoveEndpoint instead would leave
// `dropped` empty and fail the comparison with the kicked ids.
class RecordingEndpoints : public Zavediduver::EndpointChanger {
public:
    void AddEndpoint(unsigned int, const std::string&) override {}
    void DropEndpoint(unsigned int clientId) override { dropped.push_back(clientId); }
    void RemoveEndpoint(unsigned int) override {}
    std::vector<unsigned int> dropped;
};

// What one pushed command carried.
struct Sent {
    Halvo::CommandHeader header;
    Zavediduver::ClientData message;
    Zavediduver::Buffer payload;
};

// The server's game instance and pushers: clients 1, 5 and 7 in the game, and the master.
struct Server {
    Server() : generator(units, simulator, players), pushers(generator, outgoing) {
        // Id 0 is the destination the tests expect on the GameInstanceChanged update, apart from
        // the clients' own pushers.
        pushers.SetMasterPusher(0);
        instance.hostId = HostID;
        // A client stands in three places: a pusher, the id set and the player list. Players are
        // added in ascending order like the sorted set, so one expected list can be compared with
        // both.
        for (const uint32_t client : {1u, 5u, 7u}) {
            pushers.Create(client);
            instance.clientIds.insert(client);
            instance.properties.players.emplace_back(client, 5, "Player");
        }
    }

    // Drains the queue oldest first, so the result shows the order of sending and a second call
    // returns only what came since. Each payload begins with a command header; reading it moves
    // the reader on, and what is left is the command's own payload. `message` still holds both
    // parts.
    std::vector<Sent> TakeSent() {
        std::vector<Sent> sent;
        while (outgoing.read_available() > 0) {
            Zavediduver::ClientData message = outgoing.front();
            outgoing.pop();
            Zavediduver::ByteReader in(message.payload.data(), message.payload.size());
            const Halvo::CommandHeader header = Halvo::CommandHeader::Deserialize(in);
            sent.push_back({header, message, Halvo::IncomingCommand::RestOf(in)});
        }
        return sent;
    }

    // Members are constructed in declaration order, so units, simulator and players must stay
    // above the generator, and the generator and `outgoing` above the pushers that receive them.
    SteerableUnitManager units;
    SteerableSimulator simulator;
    PlayerInfoManager players;
    GameStateGenerator generator;
    // Nothing reads the queue while a command executes, so it must hold all that one command
    // sends: at most four messages here, three notices and the update.
    Zavediduver::ClientDataQueue outgoing{32};
    MultiClientCommandPusher pushers;
    GameInstance instance;
    RecordingClients clients;
    RecordingEndpoints endpoints;
};

// Uses the real serializer, so the comparison proves which ids a notice carries, in which order,
// but not the byte layout itself.
Zavediduver::Buffer KickPayload(std::vector<uint32_t> ids) {
    Zavediduver::BinaryStream stream;
    KickPlayersHeader(std::move(ids)).Serialize(stream);
    return stream.MoveBuffer();
}

TEST(KickAndHostCommands, AKickRemovesTheClientsAndTellsTheOthersAndTheLobbySide) {
    struct Row {
        std::string name;
        std::vector<uint32_t> kicked;
        // Also the clients that must remain in the game, in the order of both the player list and
        // the notices.
        std::vector<uint32_t> told; // clients sent command 13
    };
    const std::vector<Row> rows = {
        {"one client", {5}, {1, 7}},
        {"two clients", {1, 7}, {5}},
        {"nobody: every client is still told", {}, {1, 5, 7}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A kick changes the instance and fills the queue, so each row needs its own server.
        Server server;
        KickPlayersCommand kick(row.kicked, server.instance, server.clients, &server.endpoints,
                                server.pushers);
        kick.Execute();
        EXPECT_EQ(server.clients.removed, row.kicked);
        EXPECT_EQ(server.endpoints.dropped, row.kicked);
        std::set<uint32_t> remaining{row.told.begin(), row.told.end()};
        EXPECT_EQ(server.instance.clientIds, remaining);
        ASSERT_EQ(server.instance.properties.players.size(), row.told.size());
        for (std::size_t i = 0; i < row.told.size(); ++i) {
            EXPECT_EQ(server.instance.properties.players[i].clientId, row.told[i]);
        }

        const std::vector<Sent> sent = server.TakeSent();
        // One notice for each remaining client, then one update. Kicking 5 gives three messages:
        // to 1, to 7 and to the master.
        ASSERT_EQ(sent.size(), row.told.size() + 1);
        for (std::size_t i = 0; i < row.told.size(); ++i) {
            const Sent& kickNotice = sent[i];
            EXPECT_EQ(kickNotice.header.commandId, static_cast<uint32_t>(CommandID::KickPlayers));
            // The header's source names the client being told, while the message around it comes
            // from the host.
            EXPECT_EQ(kickNotice.header.source, row.told[i]);
            EXPECT_EQ(kickNotice.header.respondsTo, 0u);
            EXPECT_EQ(kickNotice.header.flag, 1);
            EXPECT_EQ(kickNotice.message.source, HostID);
            EXPECT_EQ(kickNotice.message.destination, row.told[i]);
            // Each remaining client gets the full list of kicked ids; for {1, 7}, client 5 is sent
            // both.
            EXPECT_EQ(kickNotice.payload, KickPayload(row.kicked));
        }
        const Sent& update = sent.back();
        EXPECT_EQ(update.header.commandId, static_cast<uint32_t>(CommandID::GameInstanceChanged));
        EXPECT_EQ(update.header.source, HostID);
        EXPECT_EQ(update.header.flag, 1);
        EXPECT_EQ(update.message.source, HostID);
        EXPECT_EQ(update.message.destination, 0u);
        Zavediduver::BinaryStream instance;
        // Serialized after the kick, so the update must carry the instance as the kick left it.
        server.instance.Serialize(instance);
        EXPECT_EQ(update.payload, instance.GetBuffer());
    }
}

TEST(KickAndHostCommands, AClientWithoutAPusherDoesNotKeepTheOthersFromBeingTold) {
    Server server;
    // The set now runs 1, 3, 5, 7. Client 3 comes before 7, so giving up at the missing pusher
    // would lose the notice to 7 and the update.
    server.instance.clientIds.insert(3); // in the game, yet never given a pusher
    Zavediduver::LogCapture log;
    // The endpoint changer is optional: with null the kick must still do the rest of its work.
    KickPlayersCommand kick({5}, server.instance, server.clients, nullptr, server.pushers);
    kick.Execute();
    const std::vector<Sent> sent = server.TakeSent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].message.destination, 1u);
    EXPECT_EQ(sent[1].message.destination, 7u);
    EXPECT_EQ(sent[2].header.commandId, static_cast<uint32_t>(CommandID::GameInstanceChanged));
    EXPECT_EQ(
        log.Messages(),
        std::vector<std::string>{"WARN: cannot tell client 3 of the kick: it has no state pusher"});
}

TEST(KickAndHostCommands, TheHostIDIsSetAndAnsweredWithGameReady) {
    Server server;
    Halvo::CommandHeader request(0, static_cast<uint32_t>(CommandID::SetGameHostID), 17, 0, 1);
    // The answer goes back to this route source, 12, even though the pusher used below is the one
    // of client 5.
    request.routeSource = 12;
    request.routeDestination = HostID;
    Zavediduver::BinaryStream payload;
    payload.WriteValue(uint32_t{7});
    Zavediduver::LogCapture log;
    SetGameFromIDCommand command(request, payload.MoveBuffer(), server.instance,
                                 server.pushers.GetPusher(5));
    // The id is already known before Execute, so the constructor reads the payload; the instance
    // changes only on Execute.
    EXPECT_EQ(command.GetHostID(), 7u);
    command.Execute();
    EXPECT_EQ(server.instance.hostId, 7u);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"INFO: Game fromID set to 7"});

    const std::vector<Sent> sent = server.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header.commandId, static_cast<uint32_t>(CommandID::GameHostIDSet));
    EXPECT_EQ(sent[0].header.source, 0u);
    // 17 is the request's own id, which ties the answer to it.
    EXPECT_EQ(sent[0].header.respondsTo, 17u);
    EXPECT_EQ(sent[0].header.flag, 1);
    // The answer leaves under the new id 7, although the request was addressed to 40.
    EXPECT_EQ(sent[0].message.source, 7u);
    EXPECT_EQ(sent[0].message.destination, 12u);
    EXPECT_TRUE(sent[0].payload.empty());

    // One byte is too short for a four-byte id, so the constructor throws and there is no command
    // to execute.
    Zavediduver::Buffer shortPayload;
    shortPayload.push_back(7);
    EXPECT_THROW(
        SetGameFromIDCommand(request, shortPayload, server.instance, server.pushers.GetPusher(5)),
        Zavediduver::ReadError);
}

} // namespace
} // namespace Zaro
