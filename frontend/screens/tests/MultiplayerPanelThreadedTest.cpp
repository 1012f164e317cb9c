// The online page against the scripted lobby peer on 127.0.0.1: what the status line says as
// the lobby connects, refuses our version or drops, when the four buttons take presses, and
// the bytes of every request the page sends. Frames run at the display's pace, since the
// sockets keep the wall clock.
#include "engine/nodes/Label.h"
#include "engine/widgets/TextField.h"
#include "frontend/screens/online/ZUILobbyMessageLabel.h"
#include "frontend/screens/online/ZUIMultiplayerMenuScene.h"
#include "frontend/screens/online/ZUIMultiplayerPanelEx.h"
#include "frontend/screens/tests/ScreensTestFixture.h"
#include "game/scenes/online/KivoOnlineSceneDirector.h"
#include "online/ClientQuickJoinHeader.h"
#include "online/ConnectionHelpers.h"
#include "online/LobbyMessageQueue.h"
#include "online/tests/OnlineGlobals.h"
#include "testsupport/online/ScriptedLobbyPeer.h"
#include "ui/buttons/ZUISkewedRectButton.h"
#include "ui/platform/PlatformSpecific.h"

#include <arpa/inet.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace ScreensTesting {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using ZaroLobby::CommandID;
using ZaroLobby::Testing::LobbyScript;
using ZaroLobby::Testing::ScriptedLobbyPeer;

// Bounds the wait for the peer to finish its script in the table test. Waits on the status line go
// through PacedFramesUntil and don't use it.
constexpr auto kPatience = 20s;

LobbyScript::Reply VersionReply(const std::string& version) {
    return {CommandID::VersionCheck, ZaroLobby::Testing::VersionAnswer(version)};
}

LobbyScript Connects() {
    return LobbyScript().Expect(CommandID::VersionCheck, {VersionReply("1.2.0.1")});
}

uint16_t RefusedPort() {
    boost::asio::io_context context;
    // Port 0 lets the kernel choose a free port, and the constructor already binds and listens.
    // The acceptor closes when the function returns, so the number handed back belongs to a port
    // with no listener, and a connect to it is refused at once instead of hanging.
    boost::asio::ip::tcp::acceptor closed(
        context, boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
    return closed.local_endpoint().port();
}

// A listener on 127.0.0.1 that never accepts, its accept queue filled by connections of its
// own, so that the kernel drops the SYN of any further connect, which stays pending.
class SilentListener {
public:
    SilentListener() {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, so bind picks a free one and parallel runs
        // don't collide.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(m_listener, 0);
        // Writes the port the kernel chose back into address. It must come before the fillers,
        // which connect to that same address.
        socklen_t length = sizeof(address);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        // With a backlog of 0 Linux queues about one finished connection, so four fillers are more
        // than enough to fill it.
        for (int& filler : m_fillers) {
            // Non-blocking, because a filler that finds the queue full would otherwise hang the
            // constructor in connect, just as the page's own connect is meant to hang later.
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        }
        // The fillers' connects may return before their handshakes are done. The pause lets the
        // queue fill before a test can use the port; a connect made too early could still be
        // completed by the kernel.
        std::this_thread::sleep_for(100ms);
    }
    ~SilentListener() {
        for (int filler : m_fillers) {
            ::close(filler);
        }
        ::close(m_listener);
    }
    // The object owns raw descriptors, and a copy would close the same numbers a second time.
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    uint16_t Port() const { return m_port; }

private:
    int m_listener = -1;
    int m_fillers[4] = {-1, -1, -1, -1};
    uint16_t m_port = 0;
};

Zavediduver::Buffer Bytes(std::initializer_list<uint8_t> bytes) {
    Zavediduver::Buffer buffer;
    buffer.assign(bytes.begin(), bytes.end());
    return buffer;
}

class MultiplayerPanelThreadedTest : public ScreensTest {
protected:
    // The base fixture is set up first, then the scene director object, then the online globals
    // that Open points at the peer.
    void SetUp() override {
        ScreensTest::SetUp();
        m_online = std::make_unique<KivoOnlineSceneDirector>();
        m_globals = std::make_unique<ZaroLobby::Testing::OnlineGlobals>();
    }
    // The globals go first, while the base fixture is still up. The scene director object goes
    // last, so it is still there while the base fixture tears down.
    void TearDown() override {
        m_globals.reset();
        ScreensTest::TearDown();
        m_online.reset();
    }

    // Opens the page against a lobby on the given port. The port has to be set before the scene
    // runs, since the page connects by itself. One frame is run so that the scene is live on
    // return. The panel belongs to the scene: the pointer is null if the scene can't be created,
    // and it must not be used once the scene is gone.
    ZUIMultiplayerPanelEx* Open(uint16_t port) {
        m_globals->UseLocalLobby(port);
        ZUIMultiplayerMenuScene* scene = ZUIMultiplayerMenuScene::create();
        if (scene == nullptr) {
            return nullptr;
        }
        director().runWithScene(scene);
        PacedFrame();
        return scene->GetPanel();
    }
    // Frames until the status line reads `text`; the texts it read on the way, in order.
    std::vector<std::string> LinesUntil(const ZUIMultiplayerPanelEx& panel,
                                        const std::string& text) {
        std::vector<std::string> lines;
        PacedFramesUntil([&] {
            const std::string& now = panel.GetMessageLine()->getString();
            // Only a change is recorded. A text that stays for 50 frames gives one entry, while a
            // text that returns after another one gives a second entry.
            if (lines.empty() || lines.back() != now) {
                lines.push_back(now);
            }
            return now == text;
        });
        return lines;
    }

    std::unique_ptr<KivoOnlineSceneDirector> m_online;
    std::unique_ptr<ZaroLobby::Testing::OnlineGlobals> m_globals;
};

TEST_F(MultiplayerPanelThreadedTest, ConnectingTurnsTheButtonsOnInTheFrameTheLobbySaysSo) {
    ScriptedLobbyPeer peer(Connects());
    ZUIMultiplayerPanelEx* panel = Open(peer.Port());
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->AreJoinButtonsEnabled());
    EXPECT_FALSE(panel->GetCoopButton()->IsEnabled());
    // Latches: one frame with the buttons on too early makes it false for good, even if the later
    // frames are right.
    bool onWithText = true;
    std::vector<std::string> lines;
    // Does the recording of LinesUntil by hand, because the buttons have to be checked in the same
    // frame as the text.
    PacedFramesUntil([&] {
        const std::string& now = panel->GetMessageLine()->getString();
        if (lines.empty() || lines.back() != now) {
            lines.push_back(now);
        }
        // On only once the lobby said so: from the frame its text is queued for the line.
        const bool said = now == "Connected to lobby!" || !ZaroLobby::g_lobbyMessageQueue.empty();
        onWithText = onWithText && (!panel->AreJoinButtonsEnabled() || said);
        return now == "Connected to lobby!";
    });
    // Comparing the whole list also catches an extra, missing or repeated text along the way.
    EXPECT_EQ(lines, (std::vector<std::string>{"Connecting to lobby...", "Verifying version...",
                                               "Connected to lobby!"}));
    EXPECT_TRUE(onWithText) << "the buttons come on with the text, not before";
    EXPECT_TRUE(panel->AreJoinButtonsEnabled());
    for (ZUISkewedRectButton* button :
         {panel->GetCoopButton(), panel->GetRaceButton(), panel->GetJoinInstanceButton(),
          panel->GetCustomGameButton()}) {
        EXPECT_TRUE(button->IsEnabled());
    }
    EXPECT_TRUE(peer.ScriptFinished());
}

TEST_F(MultiplayerPanelThreadedTest, AnOlderLobbyVersionAsksForAnUpdateAndKeepsTheButtonsOff) {
    ScriptedLobbyPeer peer(
        LobbyScript().Expect(CommandID::VersionCheck, {VersionReply("1.2.0.0")}));
    ZUIMultiplayerPanelEx* panel = Open(peer.Port());
    ASSERT_NE(panel, nullptr);
    LinesUntil(*panel, "Please update to v1.2.0.0+ to play online!");
    // Runs on after the text has appeared, so that a later text or a late enabling of the buttons
    // would show up.
    for (int frame = 0; frame < 20; ++frame) {
        PacedFrame();
    }
    EXPECT_EQ(panel->GetMessageLine()->getString(), "Please update to v1.2.0.0+ to play online!");
    EXPECT_FALSE(panel->AreJoinButtonsEnabled());
    EXPECT_FALSE(panel->GetRaceButton()->IsEnabled());
}

TEST_F(MultiplayerPanelThreadedTest, ADroppedLobbySaysSoOnceAndTurnsTheButtonsOff) {
    ScriptedLobbyPeer peer(Connects());
    ZUIMultiplayerPanelEx* panel = Open(peer.Port());
    ASSERT_NE(panel, nullptr);
    LinesUntil(*panel, "Connected to lobby!");
    // Without this the checks for disabled buttons at the end would also pass if they had never
    // come on.
    ASSERT_TRUE(panel->AreJoinButtonsEnabled());
    peer.ResetConnection();
    std::size_t pushed = 0;
    PacedFramesUntil(
        [&] { return panel->GetMessageLine()->getString() == "Lobby unexpectedly disconnected!"; });
    for (int frame = 0; frame < 30; ++frame) {
        // Sampled before each frame, so a text queued in one frame and still waiting is counted.
        // The sum is 0 only if the queue was empty at all 30 samples.
        pushed += ZaroLobby::g_lobbyMessageQueue.size();
        PacedFrame();
    }
    EXPECT_EQ(panel->GetMessageLine()->getString(), "Lobby unexpectedly disconnected!");
    EXPECT_EQ(pushed, 0u) << "no text pushed after the one";
    EXPECT_FALSE(panel->AreJoinButtonsEnabled());
    EXPECT_FALSE(panel->GetCoopButton()->IsEnabled());
}

TEST_F(MultiplayerPanelThreadedTest, ARefusedPortTellsThePlayerToTryAgainLater) {
    ZUIMultiplayerPanelEx* panel = Open(RefusedPort());
    ASSERT_NE(panel, nullptr);
    const std::vector<std::string> lines =
        LinesUntil(*panel, "Could not connect to lobby! Try again later.");
    // "Verifying version..." is absent, since no connection was made on which to check a version.
    EXPECT_EQ(lines, (std::vector<std::string>{"Connecting to lobby...",
                                               "Could not connect to lobby! Try again later."}));
    EXPECT_FALSE(panel->AreJoinButtonsEnabled());
}

TEST_F(MultiplayerPanelThreadedTest, AConnectThatNeverCompletesIsGivenUpAfterFiveSeconds) {
    // Declared before the page opens and alive until the test ends, so the connect stays pending
    // throughout.
    SilentListener silent;
    ZUIMultiplayerPanelEx* panel = Open(silent.Port());
    ASSERT_NE(panel, nullptr);
    // The frames' clock: 4.5 s in, the connect is still waited for.
    for (int frame = 0; frame < 270; ++frame) {
        PacedFrame();
    }
    EXPECT_EQ(panel->GetMessageLine()->getString(), "Connecting to lobby...");
    EXPECT_TRUE(g_lobbyClientIOServiceThread.joinable());
    // At 60 frames a second, 270 frames are 4.5 s and these 60 bring it to 5.5 s, half a second
    // past the five-second limit.
    for (int frame = 0; frame < 60; ++frame) {
        PacedFrame();
    }
    EXPECT_EQ(panel->GetMessageLine()->getString(), "Could not connect to lobby! Try again later.");
    // No longer joinable means the thread has been joined or detached, so giving up cleans up the
    // thread as well as changing the text.
    EXPECT_FALSE(g_lobbyClientIOServiceThread.joinable());
    for (int frame = 0; frame < 30; ++frame) {
        PacedFrame();
    }
    EXPECT_EQ(panel->GetMessageLine()->getString(), "Could not connect to lobby! Try again later.")
        << "the cancelled connect's own end says nothing more";
}

TEST_F(MultiplayerPanelThreadedTest, ThePanelDestroyedWhileConnectingGoesAtOnce) {
    SilentListener silent;
    ZUIMultiplayerPanelEx* panel = Open(silent.Port());
    ASSERT_NE(panel, nullptr);
    // Proves the connect is still in progress; otherwise the test would only time the closing of
    // an idle page.
    ASSERT_TRUE(g_lobbyClientIOServiceThread.joinable());
    const auto start = Clock::now();
    // The page is torn down by the frame run next, so both calls are inside the measured time. The
    // panel pointer is not used after this.
    director().end();
    runFrames(1, kFrame);
    // Far below the wait a connect thread left running would cost; room for a loaded machine.
    EXPECT_LT(Clock::now() - start, 4s);
    EXPECT_FALSE(g_lobbyClientIOServiceThread.joinable());
}

// The records each press sends, after the version check, as the lobby receives them.
TEST_F(MultiplayerPanelThreadedTest, EveryPressSendsItsRequestOrNothing) {
    // Asked for at run time, so the expected payloads hold on whichever platform the test is built
    // for.
    const uint8_t platform = PlatformSpecific::GetSystemPlatform();
    struct Row {
        const char* name;
        std::function<void(ZUIMultiplayerPanelEx&)> press;
        CommandID sent; // VersionCheck: nothing is sent
        Zavediduver::Buffer payload;
        const char* line;
    };
    // The first three rows send a request and show "Joining..."; the last three are refused on the
    // page and send nothing, so their payload stays empty and is not compared.
    const std::vector<Row> rows = {
        {"co-op quick join", [](ZUIMultiplayerPanelEx& p) { p.OnCoopQuickJoinPressed(); },
         CommandID::CoopQuickJoin, Bytes({platform, 0, 0, 0, 0}), "Joining..."},
        {"race quick join", [](ZUIMultiplayerPanelEx& p) { p.OnRaceQuickJoinPressed(); },
         CommandID::RaceQuickJoin, Bytes({platform, 0, 0, 0, 0}), "Joining..."},
        {"instance 42abc with password ab",
         [](ZUIMultiplayerPanelEx& p) {
             // Digits are read up to the first other character, so "42abc" counts as 42. The
             // payload is 2A 00 00 00 (42, low byte first), the platform byte, four zero bytes, 02
             // 00 00 00 for the password's length, then 61 62 for "ab".
             p.GetInstanceField()->setString("42abc");
             // The text of this field is what goes out as the password in the join request.
             p.GetNicknameField()->setString("ab");
             p.OnJoinInstancePressed();
         },
         CommandID::JoinInstance,
         Bytes({0x2A, 0, 0, 0, platform, 0, 0, 0, 0, 2, 0, 0, 0, 0x61, 0x62}), "Joining..."},
        {"instance abc",
         [](ZUIMultiplayerPanelEx& p) {
             p.GetInstanceField()->setString("abc");
             p.OnJoinInstancePressed();
         },
         CommandID::VersionCheck,
         {},
         "Not a valid number!"},
        {"instance empty",
         [](ZUIMultiplayerPanelEx& p) { p.OnJoinInstancePressed(); },
         CommandID::VersionCheck,
         {},
         "Not a valid number!"},
        {"instance -1",
         [](ZUIMultiplayerPanelEx& p) {
             // Has digits to read, yet a negative number is turned down like text without any.
             p.GetInstanceField()->setString("-1");
             p.OnJoinInstancePressed();
         },
         CommandID::VersionCheck,
         {},
         "Not a valid number!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LobbyScript script = Connects();
        if (row.sent != CommandID::VersionCheck) {
            // No reply is scripted for the request, so no answer from the lobby replaces
            // "Joining..." before it is checked.
            script.Expect(row.sent);
        }
        ScriptedLobbyPeer peer(std::move(script));
        ZUIMultiplayerPanelEx* panel = Open(peer.Port());
        ASSERT_NE(panel, nullptr);
        LinesUntil(*panel, "Connected to lobby!");
        row.press(*panel);
        PacedFramesUntil([&] { return panel->GetMessageLine()->getString() == row.line; });
        EXPECT_EQ(panel->GetMessageLine()->getString(), row.line);
        if (row.sent != CommandID::VersionCheck) {
            // The request reaches the peer some time after the press, so what it received is read
            // only once its script is done.
            ASSERT_TRUE(peer.WaitFor([](const ScriptedLobbyPeer& p) { return p.ScriptFinished(); },
                                     kPatience));
            // Stops here on a wrong count, since the next line indexes the second record. The
            // first is the version check.
            ASSERT_EQ(peer.Received().size(), 2u);
            EXPECT_EQ(peer.Received()[1].payload, row.payload);
        } else {
            // Gives a request sent by mistake time to arrive before the records are counted.
            for (int frame = 0; frame < 20; ++frame) {
                PacedFrame();
            }
            EXPECT_EQ(peer.Received().size(), 1u) << "only the version check";
            EXPECT_TRUE(panel->AreJoinButtonsEnabled()) << "a bad number leaves the buttons on";
        }
        // Closes this row's page while its peer still exists; the peer goes at the end of the loop
        // body.
        director().end();
        runFrames(1, kFrame);
        // Each row has a new peer on its own port and needs a fresh connection. A page opened
        // while a client is connected would keep that client.
        m_globals->Reset();
    }
}

TEST_F(MultiplayerPanelThreadedTest, OpeningWhileConnectedKeepsTheClientAndSaysConnected) {
    ScriptedLobbyPeer peer(Connects());
    ZUIMultiplayerPanelEx* first = Open(peer.Port());
    ASSERT_NE(first, nullptr);
    LinesUntil(*first, "Connected to lobby!");
    // Kept only to compare addresses later; it is never dereferenced.
    const NetworkedZaroLobbyClient* client = g_lobbyClient.get();
    ZUIMultiplayerMenuScene* again = ZUIMultiplayerMenuScene::create();
    ASSERT_NE(again, nullptr);
    // The first page goes with its scene, so `first` is not used from here on.
    director().replaceScene(again);
    PacedFrame();
    PacedFrame();
    EXPECT_EQ(again->GetPanel()->GetMessageLine()->getString(), "Connected to lobby!");
    EXPECT_TRUE(again->GetPanel()->AreJoinButtonsEnabled());
    // The same address shows the second page took over the running client. The peer's script holds
    // just one version check, so it has no answer for a second connection.
    EXPECT_EQ(g_lobbyClient.get(), client);
}

} // namespace
} // namespace ScreensTesting
