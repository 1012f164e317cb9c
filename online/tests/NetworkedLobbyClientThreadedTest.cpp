// The networked lobby client against the scripted lobby peer over 127.0.0.1: connecting as the
// connection helpers do (a connect thread, completions posted to the main thread), the exact
// bytes it sends, the version gate, a dropped connection, and shutting down.
#include "core/session/tests/GoldenBytes.h"
#include "online/ClientQuickJoinHeader.h"
#include "online/LobbyMessageQueue.h"
#include "online/MainThreadPoster.h"
#include "online/NetworkedZaroLobbyClient.h"
#include "online/tests/LobbyConversation.h"
#include "testsupport/online/ScriptedLobbyPeer.h"

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>

namespace ZaroLobby::Testing {
namespace {

using namespace std::chrono_literals;
using Zaro::testing::Bytes;
using Zavediduver::Buffer;

// Upper bound for a wait, not a pause: the loops below leave as soon as their condition holds, so
// only a failing test spends the whole time.
constexpr auto kPatience = 10s;

// The test thread is the main thread: it pumps the poster and updates the client each frame.
class LobbyConnection {
public:
    // Connects at once, so the port must already be known. The tests declare the peer before the
    // link, which also means the link is torn down first.
    explicit LobbyConnection(uint16_t port) { Connect(port); }
    // Harmless after an explicit Destroy(): the thread is no longer joinable and resetting an
    // empty pointer does nothing.
    ~LobbyConnection() { Destroy(); }

    // As the connection helpers connect: callbacks that post to the main thread, the
    // asynchronous connect, and a connect thread that runs the client's I/O context.
    void Connect(uint16_t port) {
        client = std::make_unique<NetworkedZaroLobbyClient>(0, mainThread);
        client->SetClientID(0);
        client->SetGameLoader(&loader);
        client->SetPreferredPlayerInfo(Player(0, "me"));
        // Both callbacks only post. The work they stand for joins the connect thread, and a thread
        // cannot join itself, so it has to run in a later Pump() on the test thread.
        client->SetTCPConnectCallbacks(
            [this] {
                mainThread.Post([this] {
                    // The order matters: the stop lets the run return, the join waits until it
                    // has, and only then does Start() get a context that no other thread is
                    // running.
                    client->StopIoService();
                    connectThread.join();
                    client->Start();
                    started = true;
                    // The version request is the first command of a connection. IsConnected()
                    // stays false until its answer is accepted, which is why the tests wait for
                    // that and not just for `started`.
                    client->InsertLocalCommand(CommandID::VersionCheck);
                });
            },
            [this] {
                mainThread.Post([this] {
                    client->StopIoService();
                    connectThread.join();
                    failed = true;
                });
            });
        client->ConnectAsync("127.0.0.1", port);
        // No run has begun yet, so this stop only prepares the next one. The thread starts last,
        // once the connect is queued, because an asio context without work returns from its run at
        // once.
        client->StopIoService();
        connectThread = std::thread([this] { client->RunIoService(); });
    }

    // Pumping first lets posted work take effect in the same frame: the callback that starts the
    // client inserts the version request, and the Update() right after it already handles that
    // command. The client is null after Destroy().
    void Frame() {
        mainThread.Pump();
        if (client) {
            client->Update();
        }
    }

    // Runs frames until `done` holds or the time is up.
    bool FramesUntil(const std::function<bool()>& done) {
        // A steady clock keeps the limit right if the system time changes. `done` is tested before
        // the first frame, so a condition that already holds runs no frame at all.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    void Destroy() {
        // The connect thread runs a method of the client, so it must have ended before the client
        // is freed.
        if (connectThread.joinable()) {
            connectThread.join();
        }
        client.reset();
    }

    // Members are destroyed in reverse order, so the queue and the loader, both handed to the
    // client, outlive it.
    MainThreadQueue mainThread;
    RecordingGameLoader loader;
    std::unique_ptr<NetworkedZaroLobbyClient> client;
    std::thread connectThread;
    // Both flags are written by posted work and read between frames, all on the test thread, so
    // they need no atomics.
    bool started = false;
    bool failed = false;
};

// One packet as the client writes it: the 33-byte header, then the 17-byte command header,
// then the payload.
Buffer Packet(uint32_t sequence, uint32_t source, uint8_t reliable, CommandID id, uint32_t number,
              uint32_t headerSource, uint32_t respondsTo, const Buffer& payload = {}) {
    // Eight 32-bit fields and one byte make the 33-byte header; four 32-bit fields and one byte
    // make the 17-byte command header. The length field counts the command header and the payload,
    // so an empty payload gives 17. `reliable` is written in both headers.
    return Bytes()
        .U32(4919)
        .U32(sequence)
        .U32(0)
        .U32(0)
        .U32(0)
        .U32(source)
        .U32(0)
        .U32(17 + static_cast<uint32_t>(payload.size()))
        .U8(reliable)
        .U32(headerSource)
        .U32(ToWire(id))
        .U32(number)
        .U32(respondsTo)
        .U8(reliable)
        .Append(payload);
}

LobbyScript QuickJoinScript(const std::string& version) {
    // The version is the only thing that varies. The quick load names the player 12, "me#2", in
    // place of the 0, "me" the client began with. The last expectation has no answer, so the
    // script ends with the client's own SimulationStarted.
    LobbyScript script;
    script.Expect(CommandID::VersionCheck, {{CommandID::VersionCheck, VersionAnswer(version)}})
        .Expect(CommandID::QuickJoin,
                {{CommandID::QuickLoadGame, QuickLoadBytes(Player(12, "me#2"), 31), 12}})
        .Expect(CommandID::QuickGameLoaded, {{CommandID::StartSimulation, {}, 12}})
        .Expect(CommandID::SimulationStarted);
    return script;
}

TEST(NetworkedLobbyClient, ConnectsOnlyAfterTheRequiredVersionAndSendsExactBytes) {
    // The queue belongs to the whole process and the test reads its front, so a message left by an
    // earlier test would be mistaken for this one's.
    g_lobbyMessageQueue.clear();
    ScriptedLobbyPeer peer(QuickJoinScript("1.2.0.1"));
    LobbyConnection link(peer.Port());
    ASSERT_TRUE(link.FramesUntil([&] { return link.started; }));
    EXPECT_FALSE(link.client->IsConnected()) << "the transport stands, the version is unknown";

    ASSERT_TRUE(link.FramesUntil([&] { return link.client->IsConnected(); }));
    EXPECT_EQ(peer.Stream(), Packet(0, 0, 1, CommandID::VersionCheck, 0, 0, 0))
        << "33 + 17 bytes: the version request alone";
    EXPECT_EQ(link.client->GetClientStatus().state, LobbyState::Idle);

    link.client->InsertLocalCommand(CommandID::QuickJoin);
    ASSERT_TRUE(link.FramesUntil([&] {
        return link.client->GetClientStatus().state == LobbyState::Simulating &&
               peer.ScriptFinished();
    })) << ::testing::PrintToString(peer.Failures());

    // Command numbers run 0 to 3 over the whole connection while the sequence stays 0. The source
    // changes from 0 to 12 once the lobby has named the player. The last argument, 1 and then 2,
    // matches the lobby's second and third answers counted from zero.
    const Buffer expected = Bytes()
                                .Append(Packet(0, 0, 1, CommandID::VersionCheck, 0, 0, 0))
                                .Append(Packet(0, 0, 1, CommandID::QuickJoin, 1, 0, 0,
                                               BytesOf(ClientQuickJoinHeader(5, "me"))))
                                .Append(Packet(0, 12, 1, CommandID::QuickGameLoaded, 2, 12, 1))
                                .Append(Packet(0, 12, 0, CommandID::SimulationStarted, 3, 12, 2));
    EXPECT_EQ(peer.Stream(), expected);
    ASSERT_EQ(link.loader.loads.size(), 1u);
    EXPECT_EQ(link.loader.loads[0].instance, Instance(31));
    EXPECT_TRUE(link.client->IsConnected());
    EXPECT_EQ(g_lobbyMessageQueue.front(), "Connected to lobby!");
    g_lobbyMessageQueue.clear();
}

TEST(NetworkedLobbyClient, ARecordLongerThanOneReadArrivesWhole) {
    // Sixteen members with long names: a room record several times the 4096-byte read.
    std::vector<ClientStatus> members;
    for (uint32_t id = 1; id <= 16; ++id) {
        // Each name is 1000 copies of one letter, from 'b' to 'q', so the names alone take 16000
        // bytes, more than the 12288 that three full reads can hold.
        members.emplace_back(LobbyState::InRoom, 3, Player(id, std::string(1000, 'a' + id)));
    }
    const Buffer room = RoomBytes(3, members);
    ASSERT_GT(room.size(), 3u * NetworkedZaroLobbyClient::RecieveBufferSize);
    LobbyScript script;
    script.Expect(CommandID::VersionCheck, {{CommandID::VersionCheck, VersionAnswer("1.2.0.1")}})
        .Expect(CommandID::CreateRoom, {{CommandID::EnterRoom, room, 7}})
        .Expect(CommandID::RoomEntered);
    ScriptedLobbyPeer peer(std::move(script));
    LobbyConnection link(peer.Port());
    ASSERT_TRUE(link.FramesUntil([&] { return link.client->IsConnected(); }));
    link.client->InsertLocalCommand(CommandID::CreateRoom, Buffer(16));
    ASSERT_TRUE(link.FramesUntil([&] { return peer.ScriptFinished(); }))
        << ::testing::PrintToString(peer.Failures());
    ASSERT_NE(link.client->GetGameRoom(), nullptr);
    EXPECT_EQ(link.client->GetGameRoom()->GetPlayerCount(), 16u);
    // The script answers RoomEntered with nothing, so the client stays in this state.
    EXPECT_EQ(link.client->GetClientStatus().state, LobbyState::EnteringRoom);
}

TEST(NetworkedLobbyClient, AnotherVersionNeverConnects) {
    g_lobbyMessageQueue.clear();
    ScriptedLobbyPeer peer(QuickJoinScript("1.2.0.0"));
    LobbyConnection link(peer.Port());
    ASSERT_TRUE(link.FramesUntil([&] { return !g_lobbyMessageQueue.empty(); }));
    EXPECT_EQ(g_lobbyMessageQueue.front(), "Please update to v1.2.0.0+ to play online!");
    // Further frames give a late acceptance the chance to show; one check right after the message
    // could miss it.
    for (int frame = 0; frame < 20; ++frame) {
        link.Frame();
        EXPECT_FALSE(link.client->IsConnected());
    }
    g_lobbyMessageQueue.clear();
}

TEST(NetworkedLobbyClient, APeerResetLeadsToIdleThroughTheMainThread) {
    LobbyScript script;
    script.Expect(CommandID::VersionCheck, {{CommandID::VersionCheck, VersionAnswer("1.2.0.1")}})
        .Expect(CommandID::QuickJoin);
    ScriptedLobbyPeer peer(std::move(script));
    LobbyConnection link(peer.Port());
    ASSERT_TRUE(link.FramesUntil([&] { return link.client->IsConnected(); }));
    link.client->InsertLocalCommand(CommandID::QuickJoin);
    ASSERT_TRUE(link.FramesUntil([&] { return peer.ScriptFinished(); }));
    EXPECT_EQ(link.client->GetClientStatus().state, LobbyState::WaitingForGame);

    peer.ResetConnection();
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Waits without running frames. FramesUntil() would pump the reset as soon as it was posted,
    // and the state between the drop and the reset could no longer be checked.
    while (link.mainThread.Pending() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(link.mainThread.Pending(), 1u) << "the drop posts its reset";
    EXPECT_FALSE(link.client->IsConnected());
    EXPECT_EQ(link.client->GetClientStatus().state, LobbyState::WaitingForGame)
        << "the receiver thread never touches the lobby client";
    // Pump() alone, without an Update(), shows that the posted work itself brings the client back
    // to Idle.
    link.mainThread.Pump();
    EXPECT_EQ(link.client->GetClientStatus().state, LobbyState::Idle);

    link.client->InsertLocalCommand(CommandID::VersionCheck);
    link.Frame(); // an update without a connection still runs and wakes the sender
    link.client->Disconnect();
}

TEST(NetworkedLobbyClient, WorkPostedForAFreedClientDoesNothing) {
    ScriptedLobbyPeer peer(LobbyScript().Expect(CommandID::VersionCheck));
    LobbyConnection link(peer.Port());
    ASSERT_TRUE(link.FramesUntil([&] { return peer.ScriptFinished(); }));
    peer.ResetConnection();
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (link.mainThread.Pending() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(link.mainThread.Pending(), 1u);
    link.Destroy(); // replaced before the main thread got to the reset
    // The posted work outlives its client in the queue. It still runs and is counted, but has to
    // notice that the client is gone.
    EXPECT_EQ(link.mainThread.Pump(), 1u);
}

TEST(NetworkedLobbyClient, DisconnectThenDestroyJoinsEveryThread) {
    ScriptedLobbyPeer peer(LobbyScript().Expect(
        CommandID::VersionCheck, {{CommandID::VersionCheck, VersionAnswer("1.2.0.1")}}));
    LobbyConnection link(peer.Port());
    ASSERT_TRUE(link.FramesUntil([&] { return link.client->IsConnected(); }));
    link.client->Disconnect();
    EXPECT_FALSE(link.client->IsConnected());
    EXPECT_TRUE(
        peer.WaitFor([](const ScriptedLobbyPeer& p) { return p.ClientClosed(); }, kPatience))
        << "the lobby sees the end of the stream";
    link.Frame();
    link.client->Disconnect(); // a second time, on a closed connection
    link.Destroy();
    EXPECT_EQ(link.client, nullptr);
}

// The connection helpers stop the context and then join the thread that runs it: the stop
// must end a run that still has work (here the receiver's pending read), however soon after
// it the next run is prepared.
TEST(NetworkedLobbyClient, StoppingTheIoServiceEndsARunThatStillHasWork) {
    // The script never answers, so the receiver's read stays pending and the context does not run
    // out of work by itself.
    ScriptedLobbyPeer peer(LobbyScript().Expect(CommandID::VersionCheck));
    LobbyConnection link(peer.Port());
    ASSERT_TRUE(link.FramesUntil([&] { return peer.ScriptFinished(); }));
    for (int round = 0; round < 20; ++round) {
        std::promise<void> ended;
        std::future<void> done = ended.get_future();
        std::atomic<bool> starting{false};
        std::thread runner([&] {
            starting = true;
            link.client->RunIoService();
            ended.set_value();
        });
        // A stop before the run begins only prepares the next run; give it time to begin.
        while (!starting) {
            std::this_thread::yield();
        }
        // `starting` is set just before the call, so it proves only that the thread is running;
        // the sleep covers the step into the run.
        std::this_thread::sleep_for(20ms);
        link.client->StopIoService();
        // The verdict rests on the single stop above. The stops in the loop below only make sure
        // that a run which missed it ends, so that the join cannot hang.
        const bool returned = done.wait_for(2s) == std::future_status::ready;
        while (done.wait_for(10ms) != std::future_status::ready) {
            link.client->StopIoService();
        }
        // Joined before the assertion, because leaving the round with a joinable std::thread would
        // terminate the process.
        runner.join();
        ASSERT_TRUE(returned) << "round " << round << ": the run went on after the stop";
    }
}

TEST(NetworkedLobbyClient, DestroyingAConnectedClientJoinsEveryThread) {
    ScriptedLobbyPeer peer(LobbyScript().Expect(CommandID::VersionCheck));
    LobbyConnection link(peer.Port());
    ASSERT_TRUE(link.FramesUntil([&] { return peer.ScriptFinished(); }));
    // No Disconnect() comes first, so destroying the client has to close the connection by itself.
    link.Destroy();
    EXPECT_TRUE(
        peer.WaitFor([](const ScriptedLobbyPeer& p) { return p.ClientClosed(); }, kPatience));
}

TEST(NetworkedLobbyClient, AFailedConnectRunsTheFailedCallback) {
    uint16_t closedPort = 0;
    {
        boost::asio::io_context context;
        boost::asio::ip::tcp::acceptor acceptor(context,
                                                {boost::asio::ip::make_address("127.0.0.1"), 0});
        // Port 0 lets the system choose a free port. The acceptor closes at the end of the scope,
        // which leaves a port number with no listener behind it, so the connect is refused.
        closedPort = acceptor.local_endpoint().port();
    }
    LobbyConnection link(closedPort);
    ASSERT_TRUE(link.FramesUntil([&] { return link.failed; }));
    EXPECT_FALSE(link.started);
    EXPECT_FALSE(link.client->IsConnected());
}

TEST(NetworkedLobbyClient, StartWithoutAnEndpointIsRefused) {
    MainThreadQueue mainThread;
    NetworkedZaroLobbyClient client(0, mainThread);
    try {
        client.Start();
        FAIL() << "started without an endpoint";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "cannot start without valid client");
    }
    // 300 rounds go past the limit of 256 with nothing draining the queue, so reaching the limit
    // must neither block nor throw.
    for (int i = 0; i < 300; ++i) {
        client.InsertLocalCommand(CommandID::VersionCheck);
        client.Update(); // queues, at most 256 of them, for a sender that never started
    }
    EXPECT_FALSE(client.IsConnected());
}

} // namespace
} // namespace ZaroLobby::Testing
