// Whole conversations with a scripted lobby over a pair of queues, no sockets: the roads the
// screens take from idle to a running game.
#include "foundation/utilities/tests/LogCapture.h"
#include "online/ClientQuickJoinHeader.h"
#include "online/CreateGameHeader.h"
#include "online/CreateGameSessionHeader.h"
#include "online/CreateRoomHeader.h"
#include "online/tests/LobbyConversation.h"

#include <gtest/gtest.h>

namespace ZaroLobby::Testing {
namespace {

// The scripted lobby addresses the client by this id on the room and session roads; quick join
// uses 12 there.
constexpr uint32_t kOwn = LobbyConversation::kOwnID;

void ExpectFinished(const LobbyScript& script) {
    EXPECT_TRUE(script.Finished())
        << script.StepsDone() << " steps done; " << ::testing::PrintToString(script.Failures());
}

TEST(LobbyRoads, QuickJoinToSimulating) {
    LobbyConversation c;
    c.client.SetPreferredPlayerInfo(Player(0, "me"));
    LobbyScript script;
    // Each step names the record awaited from the client and the answers the lobby sends back; the
    // number closing an answer is the client id it is addressed to.
    script.Expect(CommandID::VersionCheck, {{CommandID::VersionCheck, VersionAnswer("1.2.0.1")}})
        .Expect(CommandID::QuickJoin,
                {{CommandID::QuickLoadGame, QuickLoadBytes(Player(12, "me#2"), 31), 12}})
        .Expect(CommandID::QuickGameLoaded, {{CommandID::StartSimulation, {}, 12}})
        .Expect(CommandID::SimulationStarted);

    c.client.InsertLocalCommand(CommandID::VersionCheck);
    c.Converse(script, 20, [&](int frame) {
        // Tied to one frame number so that the request is inserted once; a condition on the state
        // alone could hold for several frames and send it again.
        if (frame == 2) { // once the version answer is in, as the screens wait for it
            c.client.InsertLocalCommand(CommandID::QuickJoin);
        }
    });

    ExpectFinished(script);
    EXPECT_EQ(c.State(), LobbyState::Simulating);
    // The client set out as id 0 named "me"; QuickLoadGame called it 12 and "me#2", and that
    // player replaces the preferred one.
    EXPECT_EQ(c.client.GetClientStatus().player, Player(12, "me#2"));
    ASSERT_EQ(c.loader.loads.size(), 1u);
    EXPECT_EQ(c.loader.loads[0].instance, Instance(31));
    EXPECT_EQ(c.loader.loads[0].clientId, 12u);
    EXPECT_EQ(LobbyConversation::Messages(), std::vector<std::string>{"Connected to lobby!"});

    const std::vector<SentRecord>& sent = script.Received();
    ASSERT_EQ(sent.size(), 4u);
    for (uint32_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].header.number, i) << "one running number for every record sent";
    }
    EXPECT_EQ(sent[1].payload, BytesOf(ClientQuickJoinHeader(5, "me")));
    // The lobby's records count from 0, the version answer first, so QuickLoadGame is number 1 and
    // the reply to it must carry that number.
    EXPECT_EQ(sent[2].header.respondsTo, 1u) << "the game was the lobby's second record";
    EXPECT_EQ(sent[3].header.source, 12u);
}

TEST(LobbyRoads, RoomToSimulating) {
    LobbyConversation c;
    c.client.SetPreferredPlayerInfo(Player(0, "host"));
    const ClientStatus own(LobbyState::InRoom, 3, Player(kOwn, "host"));
    // Both statuses are synced as InRoom, so the Ready found for member 8 at the end comes from
    // its PlayerReadyConfirm.
    const ClientStatus other(LobbyState::InRoom, 3, Player(8, "guest"));
    CreateRoomHeader create;
    create.maxPlayerCount = 2;
    create.map = Zaro::MapMetadata(1337, 117, 128);

    LobbyScript script;
    script.Expect(CommandID::CreateRoom, {{CommandID::EnterRoom, RoomBytes(3, {}), kOwn}})
        .Expect(CommandID::RoomEntered, {{CommandID::RoomSync, RoomBytes(3, {own, other}), kOwn},
                                         {CommandID::VerifyMap, MapBytes(1337, 117, 128), kOwn}})
        // A verified member is placed in the room again to get ready there.
        .Expect(CommandID::MapVerifiedReply,
                {{CommandID::EnterRoom, RoomBytes(3, {own, other}), kOwn},
                 {CommandID::RoomSync, RoomBytes(3, {own, other}), kOwn}})
        .Expect(CommandID::RoomEntered)
        .Expect(CommandID::PlayerReady, {{CommandID::PlayerReadyConfirm, U32Bytes(8), kOwn},
                                         {CommandID::PlayerReadyConfirm, U32Bytes(kOwn), kOwn}})
        .Expect(CommandID::LoadGame, {{CommandID::LoadGame, BytesOf(Instance(40)), kOwn}})
        .Expect(CommandID::GameLoadedReply, {{CommandID::StartSimulation, {}, kOwn}})
        .Expect(CommandID::SimulationStarted);

    c.client.InsertLocalCommand(CommandID::CreateRoom, BytesOf(create));
    c.Converse(script, 20, [&](int frame) {
        const LobbyState state = c.State();
        // The client enters the room twice, before and after its map is verified, and is to get
        // ready the second time; the state alone cannot tell the two apart. Four steps done means
        // the second RoomEntered has arrived, and PlayerReady raises the count to 5, which ends
        // the condition.
        if (frame > 0 && state == LobbyState::InRoom && script.StepsDone() == 4) {
            c.client.InsertLocalCommand(CommandID::PlayerReady);
        }
        // The lobby receives PlayerReady before the client handles the confirmation, so the state
        // is awaited as well as step 5. StartGame is a local command: what goes out is LoadGame,
        // the script's sixth step.
        if (state == LobbyState::Ready && script.StepsDone() == 5) {
            c.client.InsertLocalCommand(CommandID::StartGame);
        }
    });

    ExpectFinished(script);
    EXPECT_EQ(c.State(), LobbyState::Simulating);
    const GameRoom* room = c.client.GetGameRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetClientStatusesReadOnly().at(8)->state, LobbyState::Ready);
    ASSERT_EQ(c.loader.loads.size(), 1u);
    EXPECT_EQ(c.loader.loads[0].clientId, kOwn);
    const std::vector<SentRecord>& sent = script.Received();
    EXPECT_EQ(sent[0].payload, BytesOf(create));
    EXPECT_EQ(sent[0].data.source, 0u) << "a room is asked for before the lobby names the client";
    EXPECT_EQ(sent[1].data.source, kOwn);
    EXPECT_EQ(sent[5].payload.size(), 0u) << "the host's start goes out without payload";
}

TEST(LobbyRoads, SessionFloorsAndBackToIdle) {
    LobbyConversation c;
    c.client.SetPreferredPlayerInfo(Player(0, "me"));
    // Set up before the first command so that it sees the log of the whole conversation, which the
    // loop at the end searches for passwords.
    Zavediduver::LogCapture capture;
    const std::string password = "hunter2-is-the-session-password";
    CreateGameSessionHeader createSession;
    createSession.carry = 1;
    createSession.player = Zaro::PlayerInfo(0, 5, "me");
    createSession.password = password;
    CreateGameHeader floor;
    floor.maxPlayerCount = 16;
    floor.map = Zaro::MapMetadata(2, 117, 128);
    floor.password = password;
    GameSession synced = Session(12);
    synced.password = password;
    // The mark 9 is in none of the client's own requests, so finding it in the client's session at
    // the end shows that SyncSession was taken over and that leaving does not clear it.
    synced.levelMarks.insert(9);

    LobbyScript script;
    script
        .Expect(CommandID::CreateGameSession,
                {{CommandID::EnterSession, EnterSessionBytes(Player(kOwn, "me"), 12), kOwn},
                 {CommandID::SyncSession, BytesOf(synced), kOwn}})
        .Expect(CommandID::CreateOrJoinSessionedGame,
                {{CommandID::QuickLoadGame, QuickLoadBytes(Player(kOwn, "me"), 50), kOwn}})
        .Expect(CommandID::QuickGameLoaded, {{CommandID::StartSimulation, {}, kOwn}})
        .Expect(CommandID::SimulationStarted)
        .Expect(CommandID::CreateOrJoinSessionedGame,
                {{CommandID::QuickLoadGame, QuickLoadBytes(Player(kOwn, "me"), 51), kOwn}})
        .Expect(CommandID::QuickGameLoaded, {{CommandID::StartSimulation, {}, kOwn}})
        .Expect(CommandID::SimulationStarted)
        .Expect(CommandID::ExitSession);

    c.client.InsertLocalCommand(CommandID::CreateGameSession, BytesOf(createSession));
    c.Converse(script, 30, [&](int) {
        const std::size_t done = script.StepsDone();
        const LobbyState state = c.State();
        // The same request opens both floors: the first from the session after one step, the
        // second out of the running game once the first floor's three steps are done, 1 + 3 = 4.
        // The step count also tells the two Simulating phases apart, 4 on the first floor and 7 on
        // the second.
        if ((done == 1 && state == LobbyState::InSession) ||
            (done == 4 && state == LobbyState::Simulating)) {
            c.client.InsertLocalCommand(CommandID::CreateOrJoinSessionedGame, BytesOf(floor));
        }
        if (done == 7 && state == LobbyState::Simulating) {
            c.client.InsertLocalCommand(CommandID::ExitSession);
        }
    });

    ExpectFinished(script);
    // The script gives no answer to ExitSession, so the client goes back to Idle without waiting
    // for one.
    EXPECT_EQ(c.State(), LobbyState::Idle);
    EXPECT_EQ(c.client.GetGameSession(), synced);
    ASSERT_EQ(c.loader.loads.size(), 2u);
    EXPECT_EQ(c.loader.loads[1].instance, Instance(51));
    EXPECT_EQ(script.Received()[1].payload, BytesOf(floor));
    for (const std::string& line : capture.Messages()) {
        EXPECT_EQ(line.find(password), std::string::npos) << "a password in the log: " << line;
        EXPECT_EQ(line.find("session-pw"), std::string::npos) << line;
        EXPECT_EQ(line.find("instance-pw"), std::string::npos) << line;
    }
}

} // namespace
} // namespace ZaroLobby::Testing
