// Online games end to end on 127.0.0.1: networked game clients against our game server hosted
// on the transport, connected as the online scenes connect them (ConnectToGameServer, the
// completions posted to the main thread), over a clean link and over one that drops and
// reorders datagrams. The test thread is the main thread.
#include "core/session/client/GameInstanceRequest.h"
#include "core/session/client/ZaroGameNotifier.h"
#include "core/session/protocol/CommandID.h"
#include "core/session/records/GameState.h"
#include "core/session/records/InputData.h"
#include "core/units/SteerableUnitManager.h"
#include "foundation/commands/CommandHeader.h"
#include "foundation/transport/Ovolo.h"
#include "foundation/utilities/BinaryStream.h"
#include "online/ConnectionHelpers.h"
#include "online/LobbyMessageQueue.h"
#include "online/NetworkedZaroClient.h"
#include "testsupport/online/HostedGameServer.h"
#include "testsupport/online/RecordingSceneDirector.h"
#include "testsupport/session/SessionLevel.h"
#include "testsupport/transport/StalledListener.h"

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ZaroLobby::Testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using GeometryLib::FPoint;
using Zaro::Testing::HostedGameServer;

// Waits are for conditions; this only bounds a run that went wrong.
constexpr auto kPatience = 120s;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr auto kFrame = std::chrono::microseconds(1000000 / 60);
// Once nothing moves, a client shows the server's last snapshot exactly.
constexpr float kInterpolationTolerance = 0.5f;
constexpr uint32_t kFirstClient = 10;

constexpr uint32_t kTiles = 40;
const FPoint kSpawn = Zaro::Testing::OpenSessionLevelSpawn(kTiles);

// The session test level's row of 32 interval traps, on a free grid around the spawn point.
Zavediduver::Buffer TestLevel() {
    return Zaro::Testing::BuildOpenSessionLevel(32, kTiles).BuildBytes();
}

class CountingDisconnects : public Nerio::DisconnectHandler {
public:
    void Handle(const std::string&, Nerio::DisconnectType type) override {
        lastType = type;
        ++count;
    }
    std::atomic<int> count{0};
    std::atomic<Nerio::DisconnectType> lastType{Nerio::OTHER_ERROR};
};

// Main thread only, like the client that tells it.
class CountingNotifier : public Zaro::ZaroGameNotifier {
public:
    void KillGame() override { ++kills; }
    void PlayerEnter(uint32_t clientId) override { ++enters[clientId]; }
    void PlayerExit(uint32_t clientId) override { ++exits[clientId]; }
    int kills = 0;
    std::map<uint32_t, int> enters;
    std::map<uint32_t, int> exits;
};

// The waypoints one player taps, in order: corners of a pentagon around the spawn point, so the
// way between two taps passes near no other corner and a revisit can only be a stale input.
std::vector<FPoint> Waypoints(uint32_t player) {
    std::vector<FPoint> points;
    const float turn = 0.3f * static_cast<float>(player);
    for (int corner = 0; corner < 5; ++corner) {
        const float angle = turn + 2.0f * 3.14159265f * static_cast<float>(corner) / 5.0f;
        points.emplace_back(std::round(kSpawn.x + 64.0f * std::cos(angle)),
                            std::round(kSpawn.y + 64.0f * std::sin(angle)));
    }
    return points;
}

float Distance(const FPoint& a, const FPoint& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A hosted server and networked clients, one scene each, made and connected as the loader
// and the online scenes do it.
class OnlineGame {
public:
    // The last `late` players are in the lobby's game but join the server only when a test
    // has it add them.
    OnlineGame(uint32_t players, Nerio::Testing::DatagramLoss loss = {}, uint32_t late = 0)
        : server(MakeOptions(players, loss, late)) {
        g_lobbyMessageQueue.clear();
        director.mapBytes = TestLevel();
        server.Start();
        for (uint32_t i = 0; i < players; ++i) {
            disconnects.push_back(std::make_unique<CountingDisconnects>());
            notifiers.push_back(std::make_unique<CountingNotifier>());
        }
    }
    ~OnlineGame() {
        director.scenes.clear();
        g_gameClientIOServiceThread.join();
    }

    static HostedGameServer::Options MakeOptions(uint32_t players,
                                                 Nerio::Testing::DatagramLoss loss, uint32_t late) {
        HostedGameServer::Options options;
        options.map = TestLevel();
        for (uint32_t i = 0; i < players; ++i) {
            (i + late < players ? options.clientIds : options.lateClientIds)
                .push_back(kFirstClient + i);
        }
        options.loss = loss;
        return options;
    }

    // Each client in turn: built, its scene made (which connects it), and started.
    bool ConnectAll(uint64_t silenceTimeout) {
        while (clients.size() < notifiers.size()) {
            if (!ConnectNext(silenceTimeout)) {
                return false;
            }
        }
        return true;
    }
    bool ConnectNext(uint64_t silenceTimeout) {
        const std::size_t i = clients.size();
        auto client = std::make_unique<NetworkedZaroClient>(
            server.Address(), 0, kFirstClient + static_cast<uint32_t>(i));
        client->SetGameInstance(server.GetGameInstance());
        client->SetDisconnectHandler(disconnects[i].get());
        client->SetZaroGameNotifier(notifiers[i].get());
        client->SetSilenceTimeout(silenceTimeout);
        NetworkedZaroClient* raw = client.get();
        if (director.CreatePlayScene(OnlinePlayScene::Kind::Multiplayer, "test.map", client) ==
            nullptr) {
            return false;
        }
        clients.push_back(raw);
        return FramesUntil([raw] { return raw->IsStarted(); });
    }
    // Whether every client shows every other client's unit.
    bool EverybodySeesEverybody() const {
        for (NetworkedZaroClient* viewer : clients) {
            for (NetworkedZaroClient* other : clients) {
                if (!viewer->GetSteerableUnitManager().HasClient(other->GetClientID())) {
                    return false;
                }
            }
        }
        return true;
    }

    // Frames at the display's pace until `done` holds or patience runs out.
    bool FramesUntil(const std::function<bool()>& done,
                     const std::function<void(int)>& eachFrame = {}) {
        const auto giveUp = Clock::now() + kPatience;
        auto next = Clock::now();
        for (int frame = 0; !done(); ++frame) {
            if (Clock::now() > giveUp) {
                return false;
            }
            if (eachFrame) {
                eachFrame(frame);
            }
            director.Frame(kFrameSeconds);
            next += kFrame;
            std::this_thread::sleep_until(next);
        }
        return true;
    }
    void Frames(int count) {
        int left = count;
        FramesUntil([&] { return left-- <= 0; });
    }

    bool AllAcknowledged() const {
        for (NetworkedZaroClient* client : clients) {
            if (client->IsConnected() &&
                !client->GetGameClient().GetInputSendTracker().GetInputStates().empty()) {
                return false;
            }
        }
        return true;
    }

    // Every unit each playing client shows, by client, then by unit.
    std::map<uint32_t, std::map<uint32_t, FPoint>> Views() {
        std::map<uint32_t, std::map<uint32_t, FPoint>> views;
        for (NetworkedZaroClient* client : clients) {
            if (!client->IsConnected()) {
                continue;
            }
            client->GetSteerableUnitManager().ForAllUnitsDo(
                [&](uint32_t id, Zaro::SteerableUnit& unit) {
                    views[client->GetClientID()][id] = unit.steerable.GetPosition();
                });
        }
        return views;
    }

    RecordingSceneDirector director;
    HostedGameServer server;
    std::vector<NetworkedZaroClient*> clients;
    std::vector<std::unique_ptr<CountingDisconnects>> disconnects;
    std::vector<std::unique_ptr<CountingNotifier>> notifiers;
};

// Taps each player's waypoints, one every `spacing` ticks, and follows where each player's own
// unit goes: the corners it reaches, in order, and any return to a corner already left.
class Tour {
public:
    static constexpr int kSpacingFrames = 54; // 0.9 s: time to arrive, even late
    // A unit sent to a point comes to rest within a few pixels of it; the corners are 75
    // pixels apart.
    static constexpr float kReached = 6.0f;

    explicit Tour(OnlineGame& game) : m_game(game) {
        for (NetworkedZaroClient* client : game.clients) {
            m_routes[client->GetClientID()] = Waypoints(client->GetClientID());
            m_reached[client->GetClientID()] = 0;
        }
    }

    void Frame(int frame) {
        const int tap = frame / kSpacingFrames;
        for (NetworkedZaroClient* client : m_game.clients) {
            const uint32_t id = client->GetClientID();
            const std::vector<FPoint>& route = m_routes[id];
            if (frame % kSpacingFrames == 0 && tap < static_cast<int>(route.size())) {
                Zaro::InputData input(Zaro::InputID::MoveTo, route[static_cast<std::size_t>(tap)]);
                client->PushInputRequest(input, Zaro::CommandID::Input);
                m_tapped = tap + 1;
            }
            if (client->GetSteerableUnitManager().HasClient(id)) {
                Follow(id, client->GetSteerable().steerable.GetPosition());
            }
        }
    }

    bool Finished() const { return m_tapped == 5; }
    // Where each player stands, for a failure's message.
    std::string Describe() const {
        std::string text;
        for (NetworkedZaroClient* client : m_game.clients) {
            const uint32_t id = client->GetClientID();
            const FPoint at = client->GetSteerableUnitManager().HasClient(id)
                                  ? client->GetSteerable().steerable.GetPosition()
                                  : FPoint(-1, -1);
            text += "player " + std::to_string(id) + " reached " +
                    std::to_string(m_reached.at(id)) + " at (" + std::to_string(at.x) + ", " +
                    std::to_string(at.y) + "), " +
                    std::to_string(
                        client->GetGameClient().GetInputSendTracker().GetInputStates().size()) +
                    " unacknowledged, tick " +
                    std::to_string(client->GetGameClient().GetSimulator().GetTick()) + "\n";
        }
        return text;
    }
    std::size_t Reached(uint32_t id) const { return m_reached.at(id); }
    const std::vector<std::string>& Revisits() const { return m_revisits; }

private:
    void Follow(uint32_t id, const FPoint& position) {
        const std::vector<FPoint>& route = m_routes[id];
        std::size_t& reached = m_reached[id];
        if (reached < route.size() && Distance(position, route[reached]) <= kReached) {
            ++reached;
            return;
        }
        // Back at a corner it left for the next one: an input applied again.
        for (std::size_t corner = 0; corner + 1 < reached; ++corner) {
            if (Distance(position, route[corner]) <= kReached) {
                m_revisits.push_back("player " + std::to_string(id) + " back at corner " +
                                     std::to_string(corner));
            }
        }
    }

    OnlineGame& m_game;
    std::map<uint32_t, std::vector<FPoint>> m_routes;
    std::map<uint32_t, std::size_t> m_reached;
    std::vector<std::string> m_revisits;
    int m_tapped = 0;
};

// Clients join, play, one leaves, the server is killed. Every input reaches the server once
// and in order (each player's unit visits its taps in order and never goes back), reliable
// commands run once (each join and the leave are told once), the clients show what the server
// holds, and every remaining client hears of the kill once.
TEST(NetworkedGameThreaded, ClientsPlayAHostedGameUntilOneLeavesAndTheServerIsKilled) {
    struct Row {
        std::string name;
        uint32_t players;
        Nerio::Testing::DatagramLoss loss;
    };
    const std::vector<Row> rows = {
        {"2 players over a clean link", 2, {}},
        {"16 players over a clean link", 16, {}},
        {"2 players over a link dropping and reordering a fifth", 2, {7, 0.2, 0.2}},
        {"16 players over a link dropping a tenth and reordering a fifth", 16, {11, 0.1, 0.2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OnlineGame game(row.players, row.loss);
        // The silence watch has its own test; a machine busy with 16 players must not trip it.
        ASSERT_TRUE(game.ConnectAll(60000));
        EXPECT_EQ(game.server.AcceptedConnections(), row.players);

        Tour tour(game);
        ASSERT_TRUE(game.FramesUntil(
            [&] {
                if (!tour.Finished() || !game.AllAcknowledged()) {
                    return false;
                }
                for (NetworkedZaroClient* client : game.clients) {
                    if (tour.Reached(client->GetClientID()) < 5) {
                        return false;
                    }
                }
                return true;
            },
            [&](int frame) { tour.Frame(frame); }))
            << tour.Describe();
        EXPECT_TRUE(tour.Revisits().empty()) << ::testing::PrintToString(tour.Revisits());
        for (NetworkedZaroClient* client : game.clients) {
            EXPECT_GT(client->GetGameClient().GetSimulator().GetTick(), 0u)
                << "snapshots arrive over UDP";
        }

        // The last player leaves; everyone else sees it go.
        NetworkedZaroClient* leaver = game.clients.back();
        const uint32_t leaverId = leaver->GetClientID();
        leaver->Disconnect();
        ASSERT_TRUE(game.FramesUntil([&] {
            for (std::size_t i = 0; i + 1 < game.clients.size(); ++i) {
                if (game.clients[i]->GetSteerableUnitManager().HasClient(leaverId)) {
                    return false;
                }
            }
            return true;
        }));
        EXPECT_EQ(game.server.ExitsForDrops(), std::vector<uint32_t>{leaverId});

        // Nothing moves any more: every client shows the server's world.
        std::map<uint32_t, std::map<uint32_t, FPoint>> views = game.Views();
        int still = 0;
        ASSERT_TRUE(game.FramesUntil([&] {
            std::map<uint32_t, std::map<uint32_t, FPoint>> now = game.Views();
            still = now == views ? still + 1 : 0;
            views = std::move(now);
            return still >= 60;
        }));
        game.server.StopSimulation();
        game.Frames(30);
        Zaro::SteerableUnitManager& truth = game.server.GetServer().GetSteerableUnitManager();
        for (const auto& [viewer, units] : game.Views()) {
            EXPECT_EQ(units.size(), row.players - 1) << "client " << viewer;
            for (const auto& [id, position] : units) {
                ASSERT_TRUE(truth.HasClient(id)) << id;
                EXPECT_LE(Distance(position, truth.GetUnit(id).steerable.GetPosition()),
                          kInterpolationTolerance)
                    << "client " << viewer << " shows unit " << id;
            }
        }

        // Joins and the leave were told once each: no reliable command ran twice.
        for (std::size_t i = 0; i + 1 < game.clients.size(); ++i) {
            const CountingNotifier& notifier = *game.notifiers[i];
            EXPECT_EQ(notifier.enters.size(), row.players - 1) << "client " << i;
            for (const auto& [id, count] : notifier.enters) {
                EXPECT_EQ(count, 1) << "client " << i << " told of " << id;
            }
            EXPECT_EQ(notifier.exits, (std::map<uint32_t, int>{{leaverId, 1}}));
            EXPECT_EQ(notifier.kills, 0);
        }

        // The server dies; every remaining client hears of it once.
        game.server.DropConnections(HostedGameServer::Drop::Reset);
        ASSERT_TRUE(game.FramesUntil([&] {
            for (std::size_t i = 0; i + 1 < game.clients.size(); ++i) {
                if (game.disconnects[i]->count == 0) {
                    return false;
                }
            }
            return true;
        }));
        game.Frames(30);
        for (std::size_t i = 0; i < game.clients.size(); ++i) {
            const int expected = game.clients[i] == leaver ? 0 : 1;
            EXPECT_EQ(game.disconnects[i]->count, expected) << "client " << i;
        }
        if (!row.loss.IsLossless()) {
            EXPECT_GT(game.server.DatagramsDropped(), 0u);
            EXPECT_GT(game.server.DatagramsReordered(), 0u);
        }
    }
}

// A player joining a running game asks the server for the game before or after the server has
// added him, or while it does: a request from an id the server does not know yet is refused,
// so the client asks again until answered. However the two meet, and over a lossy link, he
// sees every other player (and they him) within a second of both having happened.
TEST(NetworkedGameThreaded, APlayerWhoseRequestMeetsHisAddInAnyOrderSeesEveryoneWithinASecond) {
    enum class Request { BeforeTheAdd, DuringTheAdd, AfterTheAdd };
    struct Row {
        std::string name;
        Request request;
        Nerio::Testing::DatagramLoss loss;
    };
    const Nerio::Testing::DatagramLoss lossy{13, 0.1, 0.2};
    const std::vector<Row> rows = {
        {"requested before the add", Request::BeforeTheAdd, {}},
        {"requested while the server adds him", Request::DuringTheAdd, {}},
        {"requested after the add", Request::AfterTheAdd, {}},
        {"requested before the add, over a lossy link", Request::BeforeTheAdd, lossy},
        {"requested while the server adds him, over a lossy link", Request::DuringTheAdd, lossy},
        {"requested after the add, over a lossy link", Request::AfterTheAdd, lossy},
    };
    constexpr int kSecondOfFrames = 60;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OnlineGame game(3, row.loss, 1);
        const uint32_t late = kFirstClient + 2;
        ASSERT_TRUE(game.ConnectNext(60000));
        ASSERT_TRUE(game.ConnectNext(60000));
        ASSERT_TRUE(game.FramesUntil([&] {
            return game.clients[0]->GetSteerableUnitManager().HasClient(kFirstClient + 1) &&
                   game.clients[1]->GetSteerableUnitManager().HasClient(kFirstClient);
        }));
        switch (row.request) {
        case Request::BeforeTheAdd:
            ASSERT_TRUE(game.ConnectNext(60000));
            // Asked again: the first request reached the server and was refused.
            ASSERT_TRUE(game.FramesUntil([&] {
                return game.clients[2]->GetGameClient().GetGameInstanceRequest().Sends() >= 2;
            }));
            game.server.AddClient(late);
            break;
        case Request::DuringTheAdd:
            ASSERT_TRUE(game.ConnectNext(60000));
            game.server.AddClient(late);
            break;
        case Request::AfterTheAdd:
            game.server.AddClient(late);
            ASSERT_TRUE(game.ConnectNext(60000));
            break;
        }
        int frames = 0;
        ASSERT_TRUE(game.FramesUntil([&] { return game.EverybodySeesEverybody(); },
                                     [&](int frame) { frames = frame; }));
        EXPECT_LE(frames, kSecondOfFrames);
        EXPECT_FALSE(game.clients[2]->GetGameClient().GetGameInstanceRequest().IsWaiting());
        const CountingNotifier& joined = *game.notifiers[2];
        EXPECT_EQ(joined.enters,
                  (std::map<uint32_t, int>{{kFirstClient, 1}, {kFirstClient + 1, 1}}));
        for (std::size_t i = 0; i < game.clients.size(); ++i) {
            EXPECT_EQ(game.disconnects[i]->count, 0) << "client " << i;
        }
    }
}

// A client whose request is never answered (the server never adds him) does not play on
// blind: after its last try it reports the game as lost, as a dropped connection is.
TEST(NetworkedGameThreaded, AClientNeverAnsweredReportsTheLoss) {
    OnlineGame game(2, {}, 1);
    ASSERT_TRUE(game.ConnectAll(60000));
    NetworkedZaroClient& unknown = *game.clients[1];
    ASSERT_TRUE(game.FramesUntil([&] { return game.disconnects[1]->count > 0; }));
    EXPECT_EQ(unknown.GetGameClient().GetGameInstanceRequest().Sends(),
              Zaro::GameInstanceRequest::kMaxSends);
    EXPECT_EQ(game.disconnects[1]->lastType, Nerio::OTHER_ERROR);
    EXPECT_EQ(game.disconnects[0]->count, 0);
    EXPECT_EQ(unknown.GetSteerableUnitManager().GetRaw().size(), 1u) << "its own unit alone";
}

// One forged datagram from a player's endpoint, a state update numbered far past anything the
// player sent, changes nothing: the player plays on, his later states are taken (his taps
// move him), and the server keeps him.
TEST(NetworkedGameThreaded, AForgedFarAheadStateUpdateLeavesThePlayerPlaying) {
    OnlineGame game(2);
    ASSERT_TRUE(game.ConnectAll(60000));
    NetworkedZaroClient& player = *game.clients[0];
    ASSERT_TRUE(game.FramesUntil([&] {
        return !game.server.UnreliableEndpointOf(player.GetClientID()).empty() &&
               player.GetGameClient().GetSimulator().GetTick() > 0;
    }));

    Halvo::CommandHeader forgedHeader(player.GetClientID(),
                                      static_cast<uint32_t>(Zaro::CommandID::StateUpdate),
                                      0xFFFFFF00, 0, 0);
    Zavediduver::BinaryStream payload;
    forgedHeader.Serialize(payload);
    Zaro::GameState().Serialize(payload);
    Nerio::Ovolo forged;
    forged.header.protocol = HostedGameServer::kProtocol;
    forged.header.source = player.GetClientID();
    forged.header.destination = game.server.GetGameInstance().hostId;
    forged.payload = payload.MoveBuffer();
    forged.header.length = static_cast<uint32_t>(forged.payload.size());
    Zavediduver::BinaryStream datagram;
    forged.Serialize(datagram);
    game.server.InjectDatagram(datagram.GetBuffer(),
                               game.server.UnreliableEndpointOf(player.GetClientID()));

    // Past the slow-client kick, with taps the server must take to move him.
    const std::vector<FPoint> route = Waypoints(player.GetClientID());
    std::size_t reached = 0;
    ASSERT_TRUE(game.FramesUntil(
        [&] {
            if (reached < 2 &&
                Distance(player.GetSteerable().steerable.GetPosition(), route[reached]) <= 6.0f) {
                ++reached;
            }
            return reached == 2;
        },
        [&](int frame) {
            if (frame % Tour::kSpacingFrames == 0 && reached < 2) {
                Zaro::InputData input(Zaro::InputID::MoveTo, route[reached]);
                player.PushInputRequest(input, Zaro::CommandID::Input);
            }
        }));
    const uint32_t tick = player.GetGameClient().GetSimulator().GetTick();
    game.Frames(30);
    EXPECT_GT(player.GetGameClient().GetSimulator().GetTick(), tick) << "snapshots still come";
    EXPECT_TRUE(game.clients[1]->GetSteerableUnitManager().HasClient(player.GetClientID()));
    EXPECT_EQ(game.disconnects[0]->count, 0);
    EXPECT_TRUE(game.server.ExitsForDrops().empty());
}

// However the connection goes (the server's reset, its orderly close, or its silence past the
// transport's timeout), the client's disconnect handler runs once, and the ways the same loss
// shows afterwards (silence after a close, a close after the silence) are not told again.
TEST(NetworkedGameThreaded, ADroppedConnectionReachesTheDisconnectHandlerOnce) {
    struct Row {
        std::string name;
        std::function<void(HostedGameServer&)> drop;
        Nerio::DisconnectType type;
    };
    const std::vector<Row> rows = {
        {"a reset",
         [](HostedGameServer& server) { server.DropConnections(HostedGameServer::Drop::Reset); },
         Nerio::CONNECTION_RESET},
        {"an orderly close",
         [](HostedGameServer& server) { server.DropConnections(HostedGameServer::Drop::Close); },
         Nerio::END_OF_STREAM},
        {"the server falling silent", [](HostedGameServer& server) { server.StopSimulation(); },
         Nerio::OTHER_ERROR},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OnlineGame game(1);
        ASSERT_TRUE(game.ConnectAll(NetworkedZaroClient::DefaultSilenceTimeout));
        NetworkedZaroClient& client = *game.clients[0];
        ASSERT_TRUE(
            game.FramesUntil([&] { return client.GetGameClient().GetSimulator().GetTick() > 0; }));
        EXPECT_EQ(game.disconnects[0]->count, 0);

        row.drop(game.server);
        ASSERT_TRUE(game.FramesUntil([&] { return game.disconnects[0]->count > 0; }));
        EXPECT_EQ(game.disconnects[0]->lastType, row.type);
        // The other ways the same loss shows: the connection closes, the silence goes on.
        game.server.DropConnections(HostedGameServer::Drop::Close);
        game.Frames(3 * 60 * static_cast<int>(NetworkedZaroClient::DefaultSilenceTimeout) / 1000);
        EXPECT_EQ(game.disconnects[0]->count, 1);
        EXPECT_TRUE(client.IsConnected()) << "the scene ends the game, not the client";
    }
}

// A client destroyed in any state joins what it started and leaves nothing behind that could
// run later: a connect still pending is cancelled, so neither the destruction nor joining the
// connect thread waits for TCP to give up, and work already posted for it does nothing.
TEST(NetworkedGameThreaded, DestroyingAClientInAnyStateIsSafe) {
    struct Row {
        std::string name;
        std::function<void(OnlineGame&, NetworkedZaroClient&)> bringTo;
    };
    Nerio::Testing::StalledListener stalled;
    const std::vector<Row> rows = {
        {"while it connects",
         [](OnlineGame& game, NetworkedZaroClient& client) {
             Zaro::InputData tap(Zaro::InputID::MoveTo, FPoint(300, 300));
             client.PushInputRequest(tap, Zaro::CommandID::Input);
             game.Frames(30);
             ASSERT_TRUE(client.IsConnecting());
             // Updates before the connect leave the game client untouched: no tick took the
             // input.
             EXPECT_TRUE(client.GetInputManager()->HasInputs(client.GetClientID()));
             EXPECT_TRUE(client.GetGameClient().GetInputSendTracker().GetInputStates().empty());
         }},
        {"once connected, before the main thread starts it",
         [](OnlineGame& game, NetworkedZaroClient& client) {
             // The connect's completion waits, posted, for the main thread.
             const auto giveUp = Clock::now() + kPatience;
             while (game.director.PendingPosts() == 0 && Clock::now() < giveUp) {
                 std::this_thread::sleep_for(1ms);
             }
             ASSERT_TRUE(client.IsConnected());
             EXPECT_FALSE(client.IsStarted());
         }},
        {"while it plays",
         [](OnlineGame& game, NetworkedZaroClient& client) {
             ASSERT_TRUE(game.FramesUntil(
                 [&] { return client.GetGameClient().GetSimulator().GetTick() > 0; }));
         }},
        {"after Disconnect twice",
         [](OnlineGame& game, NetworkedZaroClient& client) {
             ASSERT_TRUE(game.FramesUntil(
                 [&] { return client.GetGameClient().GetSimulator().GetTick() > 0; }));
             client.Disconnect();
             client.Disconnect();
             EXPECT_FALSE(client.IsConnected());
             const uint32_t tick = client.GetGameClient().GetSimulator().GetTick();
             game.Frames(30);
             EXPECT_EQ(client.GetGameClient().GetSimulator().GetTick(), tick)
                 << "a disconnected client does nothing";
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OnlineGame game(1);
        const bool pending = row.name == "while it connects";
        auto owned = std::make_unique<NetworkedZaroClient>(
            pending ? stalled.Address() : game.server.Address(), 0, kFirstClient);
        owned->SetGameInstance(game.server.GetGameInstance());
        NetworkedZaroClient* client = owned.get();
        ASSERT_NE(
            game.director.CreatePlayScene(OnlinePlayScene::Kind::Multiplayer, "test.map", owned),
            nullptr);
        row.bringTo(game, *client);

        const auto started = Clock::now();
        game.director.scenes.clear();
        g_gameClientIOServiceThread.join();
        EXPECT_LT(Clock::now() - started, 10s) << "no wait for a TCP timeout";
        game.Frames(10);
        EXPECT_TRUE(g_lobbyMessageQueue.empty()) << "nothing is told of a client that is gone";
        if (row.name == "while it plays") {
            ASSERT_TRUE(game.FramesUntil([&] { return !game.server.ExitsForDrops().empty(); }));
        }
    }
}

// The address comes from the lobby: anything but a dotted IPv4 address, a colon and a port from
// 1 to 65535 fails the connect with the player's message, as a refused connection does.
TEST(NetworkedGameThreaded, ABadOrUnreachableServerAddressFailsWithTheMessage) {
    boost::asio::io_context context;
    boost::asio::ip::tcp::acceptor closed(
        context, boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
    const std::string refused = "127.0.0.1:" + std::to_string(closed.local_endpoint().port());
    closed.close();
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"no colon", "127.0.0.1"},
        {"a host name", "localhost:4000"},
        {"port 0", "127.0.0.1:0"},
        {"a port above 65535", "127.0.0.1:70000"},
        {"an octet above 255", "300.0.0.1:4000"},
        {"a leading zero, which no sender's endpoint would match", "127.0.0.01:4000"},
        {"nothing listening", refused},
    };
    for (const auto& [name, address] : rows) {
        SCOPED_TRACE(name);
        RecordingSceneDirector director;
        g_lobbyMessageQueue.clear();
        auto owned = std::make_unique<NetworkedZaroClient>(address, 0, kFirstClient);
        NetworkedZaroClient* client = owned.get();
        ASSERT_NE(director.CreatePlayScene(OnlinePlayScene::Kind::Multiplayer, "test.map", owned),
                  nullptr);
        const auto giveUp = Clock::now() + kPatience;
        while (g_lobbyMessageQueue.empty() && Clock::now() < giveUp) {
            director.Frame();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(g_lobbyMessageQueue.size(), 1u);
        EXPECT_EQ(g_lobbyMessageQueue.front(), "Could not connect to game!");
        EXPECT_FALSE(client->IsConnected());
        EXPECT_FALSE(client->IsStarted());
        EXPECT_FALSE(g_gameClientIOServiceThread.joinable()) << "joined by the completion";
        g_lobbyMessageQueue.clear();
    }
}

} // namespace
} // namespace ZaroLobby::Testing
