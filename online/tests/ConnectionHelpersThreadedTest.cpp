// The connection helpers over 127.0.0.1: the lobby connect against the scripted lobby peer,
// with what it tells the player, and the games the lobby hands out played on the hosted game
// server: a quick join, and a session floor with its swap to the floor's scene. The test
// thread is the main thread, with the lobby screens' frame (the lobby client's update).
#include "core/level/catalogue/MapHashDictionary.h"
#include "online/ClientQuickJoinHeader.h"
#include "online/ConnectionHelpers.h"
#include "online/CreateGameHeader.h"
#include "online/CreateGameSessionHeader.h"
#include "online/KivoClientGameLoader.h"
#include "online/LobbyMessageQueue.h"
#include "online/NetworkedZaroClient.h"
#include "online/QuickJoinHeader.h"
#include "online/SessionFloorRequest.h"
#include "online/tests/LobbyConversation.h"
#include "online/tests/OnlineGlobals.h"
#include "testsupport/online/HostedGameServer.h"
#include "testsupport/online/RecordingSceneDirector.h"
#include "testsupport/online/ScriptedLobbyPeer.h"
#include "testsupport/session/SessionLevel.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ZaroLobby::Testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Zaro::Testing::HostedGameServer;

constexpr auto kPatience = 60s;
constexpr uint32_t kPlayer = 10;
constexpr uint32_t kFloor = 3; // a story floor's map hash is its number

constexpr uint32_t kTiles = 34;

Zavediduver::Buffer TestLevel() {
    return Zaro::Testing::BuildOpenSessionLevel(8, kTiles).BuildBytes();
}

std::vector<std::string> TakeMessages() {
    std::vector<std::string> messages;
    while (!g_lobbyMessageQueue.empty()) {
        messages.push_back(g_lobbyMessageQueue.front());
        g_lobbyMessageQueue.pop();
    }
    return messages;
}

uint16_t RefusedPort() {
    boost::asio::io_context context;
    boost::asio::ip::tcp::acceptor closed(
        context, boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
    return closed.local_endpoint().port();
}

LobbyScript::Reply VersionReply(const std::string& version) {
    return {CommandID::VersionCheck, VersionAnswer(version)};
}

class ConnectionHelpers : public ::testing::Test {
protected:
    // One frame of the main thread: the engine's (scheduled callbacks, posted work, the play
    // scenes' updates), then the lobby screen's update of the lobby client.
    void Frame() {
        director.Frame();
        if (g_lobbyClient) {
            g_lobbyClient->Update();
        }
    }
    bool FramesUntil(const std::function<bool()>& done) {
        const auto giveUp = Clock::now() + kPatience;
        while (!done()) {
            if (Clock::now() > giveUp) {
                return false;
            }
            Frame();
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    bool LobbyConnected() { return g_lobbyClient && g_lobbyClient->IsConnected(); }
    // The game server the lobby's games run on, for our one player, on the test level that the
    // play scenes load too.
    std::unique_ptr<HostedGameServer> HostGame(uint32_t mapHash) {
        HostedGameServer::Options options;
        options.map = TestLevel();
        options.clientIds = {kPlayer};
        options.mapHash = mapHash;
        auto server = std::make_unique<HostedGameServer>(options);
        server->Start();
        director.mapBytes = options.map;
        return server;
    }
    // The lobby hands the player that server's game.
    static Zavediduver::Buffer PlacedIn(const HostedGameServer& server) {
        QuickJoinHeader placed;
        placed.player = Player(kPlayer, "me");
        placed.instance = server.GetGameInstance();
        return BytesOf(placed);
    }
    bool FramesUntilPlaying(NetworkedZaroClient& client) {
        return FramesUntil([&] {
            return client.IsStarted() && client.GetGameClient().GetSimulator().GetTick() > 10;
        });
    }
    std::vector<std::string> FramesUntilMessages(std::size_t count) {
        FramesUntil([&] { return g_lobbyMessageQueue.size() >= count; });
        return TakeMessages();
    }

    RecordingSceneDirector director;
    OnlineGlobals globals;
};

TEST_F(ConnectionHelpers, ConnectingToTheLobbyVerifiesTheVersionAndConnectsOnce) {
    ScriptedLobbyPeer peer(
        LobbyScript().Expect(CommandID::VersionCheck, {VersionReply("1.2.0.1")}));
    globals.UseLocalLobby(peer.Port());
    CreateClientLoader(ClientLoaderType::Plain);
    ConnectToLobbyAsync();
    ASSERT_TRUE(FramesUntil([&] { return LobbyConnected(); }));
    EXPECT_EQ(FramesUntilMessages(2),
              (std::vector<std::string>{"Verifying version...", "Connected to lobby!"}));
    EXPECT_TRUE(peer.ScriptFinished());
    EXPECT_FALSE(g_lobbyClientIOServiceThread.joinable()) << "joined by the completion";

    // Connected already: the client only takes the loader again.
    const NetworkedZaroLobbyClient* connected = g_lobbyClient.get();
    CreateClientLoader(ClientLoaderType::Sessioned);
    ConnectToLobbyAsync();
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    EXPECT_EQ(g_lobbyClient.get(), connected);
    EXPECT_FALSE(g_lobbyClientIOServiceThread.joinable()) << "no connect";
    EXPECT_TRUE(g_lobbyMessageQueue.empty());
}

TEST_F(ConnectionHelpers, ARefusedLobbyConnectTellsThePlayerToTryAgainAndARetryBuildsANewClient) {
    globals.UseLocalLobby(RefusedPort());
    ConnectToLobbyAsync();
    EXPECT_EQ(FramesUntilMessages(1),
              std::vector<std::string>{"Could not connect to lobby! Try again later."});
    EXPECT_FALSE(LobbyConnected());

    const NetworkedZaroLobbyClient* failed = g_lobbyClient.get();
    ConnectToLobbyAsync();
    EXPECT_NE(g_lobbyClient.get(), failed);
    EXPECT_EQ(FramesUntilMessages(1),
              std::vector<std::string>{"Could not connect to lobby! Try again later."});
}

TEST_F(ConnectionHelpers, AfterAnotherVersionTheNextConnectBuildsANewClient) {
    ScriptedLobbyPeer old(LobbyScript().Expect(CommandID::VersionCheck, {VersionReply("1.2.0.0")}));
    globals.UseLocalLobby(old.Port());
    ConnectToLobbyAsync();
    EXPECT_EQ(FramesUntilMessages(2),
              (std::vector<std::string>{"Verifying version...",
                                        "Please update to v1.2.0.0+ to play online!"}));
    EXPECT_FALSE(LobbyConnected()) << "the transport stands, the version does not pass";

    ScriptedLobbyPeer current(
        LobbyScript().Expect(CommandID::VersionCheck, {VersionReply("1.2.0.1")}));
    globals.UseLocalLobby(current.Port());
    const NetworkedZaroLobbyClient* refused = g_lobbyClient.get();
    ConnectToLobbyAsync();
    EXPECT_NE(g_lobbyClient.get(), refused);
    ASSERT_TRUE(FramesUntil([&] { return LobbyConnected(); }));
    EXPECT_TRUE(current.ScriptFinished());
}

// The lobby places the player in a quick join whose game runs on the hosted server: the loader
// builds the client and the scene, the scene connects it, and it plays. The loader was chosen
// after the lobby connected: the lobby hands the game to that one, not to the one it replaced.
TEST_F(ConnectionHelpers, AQuickJoinConnectsAndStartsTheGamesClient) {
    const std::unique_ptr<HostedGameServer> server = HostGame(1337);
    ScriptedLobbyPeer peer(
        LobbyScript()
            .Expect(CommandID::VersionCheck, {VersionReply("1.2.0.1")})
            .Expect(CommandID::QuickJoin, {{CommandID::QuickLoadGame, PlacedIn(*server), kPlayer}})
            .Expect(CommandID::QuickGameLoaded, {{CommandID::StartSimulation, {}, kPlayer}})
            .Expect(CommandID::SimulationStarted));
    globals.UseLocalLobby(peer.Port());
    CreateClientLoader(ClientLoaderType::Sessioned);
    ConnectToLobbyAsync();
    ASSERT_TRUE(FramesUntil([&] { return LobbyConnected(); }));
    CreateClientLoader(ClientLoaderType::Plain);
    g_lobbyClient->SetPreferredPlayerInfo(Player(0, "me"));
    g_lobbyClient->InsertLocalCommand(CommandID::QuickJoin);

    ASSERT_TRUE(FramesUntil([&] { return !director.scenes.empty(); }));
    const RecordingPlayScene& scene = *director.scenes.front();
    EXPECT_EQ(scene.kind, OnlinePlayScene::Kind::Multiplayer);
    EXPECT_EQ(scene.mapFileName, Zaro::MapHashDictionary().GetMapFileName(1337));
    NetworkedZaroClient& client = *scene.client;
    EXPECT_EQ(client.GetClientID(), kPlayer);
    ASSERT_TRUE(FramesUntilPlaying(client));
    EXPECT_EQ(client.GetSteerableUnitManager().GetUnit(kPlayer).steerable.GetPosition(),
              Zaro::Testing::OpenSessionLevelSpawn(kTiles))
        << "at the server's spawn point";
    ASSERT_TRUE(FramesUntil([&] { return peer.ScriptFinished(); }))
        << ::testing::PrintToString(peer.Failures());
    EXPECT_EQ(g_lobbyClient->GetClientStatus().state, LobbyState::Simulating);
}

// A session floor: the request for it goes to the lobby, the poll swaps to the floor's scene
// once the lobby loaded its game, once, and a connection lost on that floor returns its scene to
// the session's menu.
TEST_F(ConnectionHelpers, ASessionFloorSwapsToItsSceneOnceAndALostConnectionLeavesIt) {
    const std::unique_ptr<HostedGameServer> server = HostGame(kFloor);
    CreateGameSessionHeader session;
    session.player = Zaro::PlayerInfo(0, 5, "me");
    ScriptedLobbyPeer peer(
        LobbyScript()
            .Expect(CommandID::VersionCheck, {VersionReply("1.2.0.1")})
            .Expect(
                CommandID::CreateGameSession,
                {{CommandID::EnterSession, EnterSessionBytes(Player(kPlayer, "me"), 12), kPlayer}})
            .Expect(CommandID::CreateOrJoinSessionedGame,
                    {{CommandID::QuickLoadGame, PlacedIn(*server), kPlayer}})
            .Expect(CommandID::QuickGameLoaded, {{CommandID::StartSimulation, {}, kPlayer}})
            .Expect(CommandID::SimulationStarted));
    globals.UseLocalLobby(peer.Port());
    CreateClientLoader(ClientLoaderType::Sessioned);
    ConnectToLobbyAsync();
    ASSERT_TRUE(FramesUntil([&] { return LobbyConnected(); }));
    g_lobbyClient->InsertLocalCommand(CommandID::CreateGameSession, BytesOf(session));
    ASSERT_TRUE(FramesUntil(
        [&] { return g_lobbyClient->GetClientStatus().state == LobbyState::InSession; }));

    CreateOrJoinSessionedGameLevelWithSceneSwap(static_cast<int>(kFloor));
    EXPECT_FALSE(g_isJoiningGameServer);
    ASSERT_TRUE(FramesUntil([&] { return director.running != nullptr; }))
        << ::testing::PrintToString(peer.Failures());
    const auto* loader = dynamic_cast<const KivoClientGameLoader*>(g_clientGameLoader.get());
    ASSERT_NE(loader, nullptr);
    ASSERT_EQ(director.scenes.size(), 1u);
    RecordingPlayScene& scene = *director.scenes.front();
    EXPECT_EQ(director.running, &scene);
    EXPECT_EQ(loader->GetGameScene(), &scene);
    EXPECT_EQ(scene.kind, OnlinePlayScene::Kind::Sessioned);
    EXPECT_EQ(scene.references, 1) << "the director's; the loader gave its own up";
    EXPECT_EQ(director.fades, std::vector<float>{0.5f});
    EXPECT_TRUE(g_isJoiningGameServer);
    EXPECT_FALSE(director.IsScheduled(kSessionFloorPollKey));

    const Zaro::MapHashDictionary catalogue;
    CreateGameHeader floor;
    floor.maxPlayerCount = 16;
    floor.map = catalogue.GetMapMetadata(kFloor);
    floor.player = Player(kPlayer, "me");
    ASSERT_GE(peer.Received().size(), 3u);
    EXPECT_EQ(peer.Received()[2].payload, BytesOf(floor));

    ASSERT_TRUE(FramesUntilPlaying(*scene.client));
    EXPECT_EQ(director.fades.size(), 1u) << "one swap";

    server->DropConnections(HostedGameServer::Drop::Reset);
    ASSERT_TRUE(FramesUntil([&] { return scene.returnsToMenu > 0; }));
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
    }
    EXPECT_EQ(scene.returnsToMenu, 1);
    EXPECT_EQ(director.multiplayerMenus, 0) << "the session's own handler, not the default";
}

} // namespace
} // namespace ZaroLobby::Testing
