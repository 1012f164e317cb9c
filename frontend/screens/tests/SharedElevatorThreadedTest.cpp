/*
 * Drives the shared elevator through a whole session: a real client talks to a scripted peer while
 * the tests step the frames by hand and check what the scene shows, what the peer received and
 * what the save file holds. A test extends or takes the script from InSession, gives the peer to
 * OpenInSession to reach session 77, and may then push states with Sync or cut the connection.
 * Game time moves by frames, while network answers need real time, which FramesUntil grants.
 * Client, loader, queue, address and level manager are globals, so SetUp and TearDown reset or
 * restore them around each test.
 */
#include "app/SinglePlayerDataKivoFileProcessor.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "core/session/records/PlayerInfo.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "frontend/screens/elevator/ZUIElevatorButtonsPanel.h"
#include "frontend/screens/elevator/ZUIElevatorPanel.h"
#include "frontend/screens/elevator/ZUIElevatorSideBar.h"
#include "frontend/screens/elevator/ZUISessionedSinglePlayerScene.h"
#include "frontend/screens/road/ScreenRegistry.h"
#include "frontend/screens/tests/ScreensTestFixture.h"
#include "game/scenes/online/KivoOnlineSceneDirector.h"
#include "game/scenes/online/SessionedInGameSceneNode.h"
#include "online/ConnectionHelpers.h"
#include "online/CreateGameSessionHeader.h"
#include "online/EnterSessionHeader.h"
#include "online/GameSession.h"
#include "online/LobbyCommandID.h"
#include "online/LobbyGateways.h"
#include "online/LobbyMessageQueue.h"
#include "online/LobbyVersion.h"
#include "online/NetworkedZaroLobbyClient.h"
#include "testsupport/online/LobbyScript.h"
#include "testsupport/online/ScriptedLobbyPeer.h"
#include "ui/buttons/ZUICoreButton.h"

#include <array>
#include <chrono>
#include <functional>
#include <gmock/gmock.h>
#include <sstream>
#include <thread>
#include <vector>

namespace ScreensTesting {
namespace {

using namespace std::chrono_literals;
using ZaroLobby::CommandID;
using ZaroLobby::GameSession;
using ZaroLobby::Testing::BytesOf;
using ZaroLobby::Testing::LobbyRecord;
using ZaroLobby::Testing::LobbyScript;
using ZaroLobby::Testing::ScriptedLobbyPeer;
using ZaroLobby::Testing::VersionAnswer;

constexpr uint32_t kPlayer = 10;
// Real seconds, not game seconds: an exchange that gets stuck makes FramesUntil return false after
// this long instead of hanging the run.
constexpr auto kPatience = 30s;

Zaro::PlayerInfo Me() {
    return Zaro::PlayerInfo(kPlayer, 5, "me");
}

// The scripted answer to CreateGameSession. Password and floor marks keep their defaults and
// kPlayer is the sole member, which is why the side bar is first expected to read "No password"
// and "1".
LobbyScript::Reply Entered() {
    ZaroLobby::EnterSessionHeader header;
    header.player = Me();
    header.session.number = 77;
    header.session.members = {kPlayer};
    return {CommandID::EnterSession, BytesOf(header), kPlayer};
}

// Builds the complete state that Sync sends. The number stays 77, as in Entered, so the client
// gets a change to the session it is already in.
GameSession Session(std::set<uint32_t> floors, std::string password, std::set<uint32_t> members) {
    GameSession session;
    session.number = 77;
    session.password = std::move(password);
    session.members = std::move(members);
    session.levelMarks = std::move(floors);
    return session;
}

// The shared elevator over a real lobby client that talks to a scripted lobby on 127.0.0.1:
// connected, in a session, the scene running with the player's timer mode on.
class SharedElevatorTest : public ScreensTest {
protected:
    // The address and port are saved here because OpenInSession overwrites the globals with the
    // scripted peer's; TearDown writes these copies back.
    void SetUp() override {
        ScreensTest::SetUp();
        m_gateway = Zaro::g_lobbyIPs[0].address;
        m_port = Zaro::g_lobbyServerPort;
        ZaroLobby::g_lobbyMessageQueue.clear();
        Zaro::g_lvManager = Zaro::LevelProgressionManager();
    }
    // The order matters: the scene is ended first and given a frame, then the network thread is
    // joined, and after that the loader and the client are released, so neither the scene nor the
    // thread outlives what it works with.
    void TearDown() override {
        director().end();
        runFrames(1, kFrame);
        g_lobbyClientIOServiceThread.join();
        g_clientGameLoader.reset();
        g_lobbyClient.reset();
        g_clientLoaderType = ClientLoaderType::None;
        Zaro::g_lobbyIPs[0].address = m_gateway;
        Zaro::g_lobbyServerPort = m_port;
        ZaroLobby::g_lobbyMessageQueue.clear();
        Zaro::g_lvManager = Zaro::LevelProgressionManager();
        ScreensTest::TearDown();
    }
    // Checks the condition before anything else, so one that already holds costs no frame. Each
    // round otherwise advances the game by one kFrame and sleeps 2 ms of real time, so the game
    // time that passes depends on how quickly the peer answers.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) {
                return false;
            }
            runFrames(1, kFrame);
            // The elevator serves the lobby itself; before it, the test does.
            if (g_lobbyClient &&
                dynamic_cast<ZUISessionedSinglePlayerScene*>(Running()) == nullptr) {
                g_lobbyClient->Update();
            }
            // Gives the network thread and the peer real time to work; without it the loop would
            // spin through many more game frames per answer.
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    // Connects and enters a session while an empty scene runs, then opens the elevator.
    ZUISessionedSinglePlayerScene* OpenInSession(ScriptedLobbyPeer& peer) {
        Zaro::g_lobbyIPs[0].address = "127.0.0.1";
        Zaro::g_lobbyServerPort = peer.Port();
        Zaro::g_lvManager.SetTotalLevels(101);
        Zaro::g_lvManager.Reset();
        Zaro::g_lvManager.UnlockModes();
        Zaro::g_lvManager.SetLastUnlockedLevel(100);
        Zaro::g_lvManager.TurnOnScoreKeeper(Zaro::ScoreKeeperID::Timer);
        // Puts the timer mode into the file as well as into the global manager, so a test can
        // later tell the player's saved mode from the one in force while the elevator shows.
        SinglePlayerDataKivoFileProcessor::Save(Zaro::g_lvManager);
        director().runWithScene(Scena::Scene::create());
        runFrames(1, kFrame);
        EXPECT_EQ(ZUISessionedSinglePlayerScene::create(), nullptr) << "no lobby yet";
        CreateClientLoader(ClientLoaderType::Sessioned);
        ConnectToLobbyAsync();
        if (!FramesUntil([] { return g_lobbyClient && g_lobbyClient->IsConnected(); })) {
            ADD_FAILURE() << "no lobby connection";
            return nullptr;
        }
        ZaroLobby::CreateGameSessionHeader create;
        create.player = Me();
        g_lobbyClient->InsertLocalCommand(CommandID::CreateGameSession, BytesOf(create));
        // 77 is the number that Entered hands out, so seeing it means the script's answer has
        // arrived and been applied.
        if (!FramesUntil([] { return g_lobbyClient->GetGameSession().number == 77; })) {
            ADD_FAILURE() << ::testing::PrintToString(peer.Failures());
            return nullptr;
        }
        ZUISessionedSinglePlayerScene* scene = ZUISessionedSinglePlayerScene::create();
        EXPECT_NE(scene, nullptr);
        if (scene != nullptr) {
            director().replaceScene(scene);
            runFrames(1, kFrame);
        }
        return scene;
    }
    // Each record takes the next number, the first 100 and the second 101, so successive states do
    // not share one.
    void Sync(ScriptedLobbyPeer& peer, const GameSession& session) {
        peer.Send(LobbyRecord(CommandID::SyncSession, m_number++, kPlayer, BytesOf(session)));
    }
    // The ids of the commands the client sent after the session began.
    std::vector<CommandID> SentAfterEntry(const ScriptedLobbyPeer& peer) const {
        std::vector<CommandID> ids;
        const std::vector<ZaroLobby::Testing::SentRecord> sent = peer.Received();
        for (std::size_t i = 2; i < sent.size(); ++i) {
            ids.push_back(static_cast<CommandID>(sent[i].header.commandId));
        }
        return ids;
    }
    // Reads the file through a manager of its own, leaving g_lvManager untouched, so the saved and
    // the live modes can be compared at the same moment.
    Zaro::SinglePlayerData Saved() const {
        Zaro::LevelProgressionManager reader;
        std::istringstream in(readFile("singleplayer.bin"));
        reader.InitializeByStream(in);
        return reader.GetSinglePlayerData();
    }

    KivoOnlineSceneDirector m_onlineDirector;
    std::string m_gateway;
    uint16_t m_port = 0;
    uint32_t m_number = 100;
};

// The two exchanges that OpenInSession needs. A test appends the further commands it expects; one
// that appends nothing expects the client to stay silent after entry.
LobbyScript InSession() {
    return LobbyScript()
        .Expect(CommandID::VersionCheck,
                {{CommandID::VersionCheck, VersionAnswer(ZaroLobby::RequiredLobbyVersion)}})
        .Expect(CommandID::CreateGameSession, {Entered()});
}

TEST_F(SharedElevatorTest, TheSessionShowsOnTheNextFrameAndItsFloorsComeAndGo) {
    ScriptedLobbyPeer peer(
        InSession().Expect(CommandID::CreateOrJoinSessionedGame).Expect(CommandID::ExitSession));
    ZUISessionedSinglePlayerScene* scene = OpenInSession(peer);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(Zaro::g_lvManager.IsScoreKeeperOn(Zaro::ScoreKeeperID::Timer))
        << "set aside while shown";
    ZUIElevatorPanel& panel = *scene->GetElevatorPanel();
    ZUIElevatorSideBar& bar = *panel.GetSideBar();
    runFrames(1, kFrame);
    EXPECT_EQ(bar.GetNumberValue()->getString(), "77") << "the entered session, at once";
    EXPECT_EQ(bar.GetPasswordTitle()->getString(), "No password");
    EXPECT_EQ(bar.GetParticipantValue()->getString(), "1");

    Sync(peer, Session({3, 5, 101}, "sesame", {kPlayer, 11}));
    ASSERT_TRUE(FramesUntil([&] { return scene->GetSessionCopy().levelMarks.size() == 3; }));
    EXPECT_EQ(bar.GetPasswordValue()->getString(), "sesame");
    EXPECT_EQ(bar.GetParticipantValue()->getString(), "2");
    // Held by reference, so the lookups after the second sync see the current markers rather than
    // a snapshot.
    const auto& markers = panel.GetButtonsPanel()->GetSessionMarkers();
    ASSERT_EQ(markers.size(), 2u) << "floor 101 gets none";
    const Scena::Sprite* three = markers.at(3);
    Sync(peer, Session({3, 7}, "sesame", {kPlayer, 11, 12}));
    ASSERT_TRUE(FramesUntil([&] { return scene->GetSessionCopy().levelMarks.count(7) == 1; }));
    // Floor 5 goes and floor 7 comes, so the count stays at 2 and proves little by itself. The
    // unchanged pointer for 3 shows that its sprite was kept, not rebuilt.
    EXPECT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers.at(3), three);
    EXPECT_EQ(markers.count(5), 0u);
    EXPECT_EQ(bar.GetParticipantValue()->getString(), "3");
    DrawAndKeep("elevator-shared-session-synced");

    panel.GetButtonsPanel()->LoadLevelNumber(7);
    EXPECT_TRUE(Saved().timerOn) << "the saved file keeps the player's mode";
    EXPECT_FALSE(Zaro::g_lvManager.IsScoreKeeperOn(Zaro::ScoreKeeperID::Timer));
    // Stops 0.1 s short of the 1.5 s delay; the wait that follows runs the remaining frames and
    // lets the command reach the peer.
    runFor(1.4f, kFrame);
    EXPECT_TRUE(SentAfterEntry(peer).empty()) << "not before 1.5 s";
    ASSERT_TRUE(FramesUntil([&] { return SentAfterEntry(peer).size() == 1; }));
    EXPECT_EQ(SentAfterEntry(peer), std::vector<CommandID>{CommandID::CreateOrJoinSessionedGame});

    bar.GetHomeButton()->GetCallback()();
    ASSERT_TRUE(FramesUntil([&] { return SentAfterEntry(peer).size() == 2; }));
    EXPECT_EQ(SentAfterEntry(peer).back(), CommandID::ExitSession);
    runFor(0.5f, kFrame);
    EXPECT_EQ(DescribeScreen(*Running()), "ZUIMainMenuScene:Story");
    // Further frames after the transition let the old scene go, since the timer mode is restored
    // only then and not when the exit is requested.
    runFrames(2, kFrame);
    EXPECT_TRUE(Zaro::g_lvManager.IsScoreKeeperOn(Zaro::ScoreKeeperID::Timer))
        << "back on once the scene has gone";
    EXPECT_TRUE(peer.ScriptFinished()) << ::testing::PrintToString(peer.Failures());
}

TEST_F(SharedElevatorTest, ALostLobbyLeavesForTheStoryPanelAfterASecondSendingNothing) {
    ScriptedLobbyPeer peer(InSession());
    ZUISessionedSinglePlayerScene* scene = OpenInSession(peer);
    ASSERT_NE(scene, nullptr);
    peer.ResetConnection();
    ASSERT_TRUE(FramesUntil([] { return !g_lobbyClient->IsConnected(); }));
    runFrames(1, kFrame);
    EXPECT_EQ(Running(), scene);
    // 0.8 s keeps within the one-second delay. The next 0.7 s brings the total to 1.5 s, enough
    // for the delay and for the change to the menu.
    runFor(0.8f, kFrame);
    EXPECT_EQ(Running(), scene) << "not before 1 s";
    runFor(0.7f, kFrame);
    EXPECT_EQ(DescribeScreen(*Running()), "ZUIMainMenuScene:Story");
    EXPECT_TRUE(SentAfterEntry(peer).empty());
}

TEST_F(SharedElevatorTest, AnOnlineStoryFloorsReturnReachesTheSharedElevator) {
    ScriptedLobbyPeer peer(InSession());
    ASSERT_NE(OpenInSession(peer), nullptr);
    // An empty scene stands in for the floor being played while the client stays connected, so the
    // elevator found at the end must be a new one opened by TransitionScene.
    director().replaceScene(Scena::Scene::create());
    runFrames(1, kFrame);
    SessionedInGameSceneNode::TransitionScene();
    runFor(0.5f, kFrame);
    EXPECT_EQ(DescribeScreen(*Running()), "ZUISessionedSinglePlayerScene");
}

} // namespace
} // namespace ScreensTesting
