// The online play scene end to end: the engine's scene for a custom game, made by the game
// loader through the engine's scene director, against our game server hosted on 127.0.0.1,
// with a second player in the same process as a bare networked client. Frames run at the
// display's pace, since the server and the sockets keep the wall clock.

#include "app/MultiplayerInGameSceneInterface.h"
#include "core/level/catalogue/MapHashDictionary.h"
#include "core/session/client/InGameMessageQueue.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/units/PlayerState.h"
#include "core/units/SteerableUnitManager.h"
#include "engine/assets/PngWriter.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Transition.h"
#include "frontend/medals/ZUIMedalResult.h"
#include "frontend/medals/ZUIMonitorMenu.h"
#include "game/scenes/online/ChatShell.h"
#include "game/scenes/online/KivoMultiplayerInGameScene.h"
#include "game/scenes/online/KivoOnlineSceneDirector.h"
#include "game/scenes/online/MultiplayerInGameHUD.h"
#include "game/scenes/online/MultiplayerInGameScene.h"
#include "game/scenes/online/OnlineHUDHeader.h"
#include "game/scenes/online/PlayerMarkersHUD2D.h"
#include "game/scenes/online/RaceHUD.h"
#include "game/scenes/online/SessionedInGameSceneNode.h"
#include "game/scenes/tests/LaunchedScenesFixture.h"
#include "online/ConnectionHelpers.h"
#include "online/KivoClientGameLoader.h"
#include "online/KivoSessionClientGameLoader.h"
#include "online/LobbyMessageQueue.h"
#include "online/NetworkedZaroClient.h"
#include "testsupport/app/RecordingSceneRoad.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "testsupport/online/HostedGameServer.h"
#include "ui/buttons/ZUICoreButton.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Zaro::Testing::HostedGameServer;

constexpr float kFrame = 1.0f / 60.0f;
constexpr auto kFramePace = std::chrono::microseconds(16667);
constexpr auto kPatience = std::chrono::seconds(20);
constexpr const char* kMap = "p1/p1_Lobby.map";
constexpr uint32_t kOwn = 10;
constexpr uint32_t kOther = 11;

Zavediduver::Buffer ReadMap(const std::string& name) {
    std::ifstream file(std::string(VELMORA_ASSET_ROOT) + "/maps/" + name, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                  std::istreambuf_iterator<char>()};
    Zavediduver::Buffer buffer;
    buffer.assign(bytes.begin(), bytes.end());
    return buffer;
}

HostedGameServer::Options ServerOptions(const std::string& map, std::vector<uint32_t> players) {
    HostedGameServer::Options options;
    options.map = ReadMap(map);
    options.clientIds = std::move(players);
    options.mapHash = Zaro::MapHashDictionary().GetMapHashByMapName(map);
    return options;
}

// The scenes as a launched game runs them, the engine's online scene director installed,
// the game loader of custom games, and the hosted server with places for this player and one
// other. The multiplayer menu is a plain scene that counts how often it was made.
class OnlineScenes : public GameScenesTesting::LaunchedScenesTest {
protected:
    OnlineScenes() : LaunchedScenesTest("velmora-online-scenes") {}

    void SetUp() override {
        LaunchedScenesTest::SetUp();
        Zaro::g_inGameMessageQueue.clear();
        ZaroLobby::g_lobbyMessageQueue.clear();
        m_director = std::make_unique<KivoOnlineSceneDirector>();
        m_road = std::make_unique<AppTesting::RecordingSceneRoad>();
        Zaro::g_lvManager.SetTotalLevels(101);
        Zaro::g_lvManager.Reset();
    }

    void TearDown() override {
        g_gameClientIOServiceThread.join();
        if (offstage != nullptr) {
            // Never entered, so nothing cleaned it up: its actions and schedules go with it.
            offstage->cleanup();
            offstage->release();
            offstage = nullptr;
        }
        if (other != nullptr) {
            other->Disconnect();
        }
        m_loader.reset();
        g_clientGameLoader.reset();
        LaunchedScenesTest::TearDown();
    }

    void ReleaseAfterScenes() override {
        other.reset();
        server.reset();
        m_road.reset();
        Zaro::g_lvManager.Reset();
        m_director.reset();
    }

    // The game waits for all its players.
    void StartServer(std::vector<uint32_t> players = {kOwn, kOther},
                     const std::string& map = kMap) {
        server = std::make_unique<HostedGameServer>(ServerOptions(map, std::move(players)));
        server->Start();
    }

    // The loader makes the scene for the server's game, which runs; true once its client
    // has started.
    bool LoadAndRun() {
        m_loader = std::make_unique<KivoClientGameLoader>();
        m_loader->Load(server->GetGameInstance(), kOwn);
        scene = dynamic_cast<MultiplayerInGameScene*>(m_loader->GetGameScene());
        if (scene == nullptr) {
            return false;
        }
        director().runWithScene(scene);
        m_loader->ReleaseGameScene();
        return FramesUntil([this] { return Own().IsStarted(); });
    }

    // The other player, connected as a scene would connect it, and its game started.
    bool JoinOther() {
        other = std::make_unique<NetworkedZaroClient>(server->Address(), 0, kOther);
        other->SetGameInstance(server->GetGameInstance());
        ConnectToGameServer(other.get());
        return FramesUntil([this] { return other->IsStarted(); });
    }

    NetworkedZaroClient& Own() { return *scene->GetClient(); }
    KivoMultiplayerInGameScene& Online() { return *scene->GetOnlineScene(); }
    MultiplayerInGameHUD* Hud() {
        return dynamic_cast<MultiplayerInGameHUD*>(Online().GetPrimaryHUD());
    }

    // Frames at the display's pace, the other player's client updated in each, until `done`
    // holds; false when patience runs out.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto giveUp = Clock::now() + kPatience;
        auto next = Clock::now();
        while (!done()) {
            if (Clock::now() > giveUp) {
                return false;
            }
            Frame();
            next += kFramePace;
            std::this_thread::sleep_until(next);
        }
        return true;
    }
    void Frame() {
        if (other != nullptr) {
            other->Update(kFrame);
        }
        if (offstage != nullptr) {
            offstage->update(kFrame);
        }
        runFrames(1, kFrame);
    }
    void PacedFor(float seconds) {
        auto frames = static_cast<int>(seconds / kFrame);
        FramesUntil([&frames] { return frames-- <= 0; });
    }

    bool Running(const Scena::Scene* expected) { return director().getRunningScene() == expected; }

    void Press(const ZUICoreButton& button) {
        const Scena::Size size = button.getContentSize();
        director().getEventDispatcher().tap(
            0, button.convertToWorldSpace(Scena::Vec2(size.width / 2, size.height / 2)));
    }
    // Opens the pause menu, presses its resume and, 0.1 s into the 0.2 s the menu takes to
    // slide away, ends the game through `end`; then lets the slide run out.
    void EndWhileThePauseMenuSlidesAway(InGameSceneNode& game, const std::function<void()>& end) {
        game.EscPressed();
        PacedFor(0.3f);
        auto* menu = dynamic_cast<ZUIMonitorMenu*>(game.GetPauseMenu());
        ASSERT_NE(menu, nullptr);
        Press(*menu->GetLeftTopButton());
        PacedFor(0.1f);
        end();
        PacedFor(0.3f);
    }

    std::unique_ptr<HostedGameServer> server;
    // A session floor's scene, made by the session's game loader for the server's game, with
    // the loader's disconnect handler; running.
    SessionedInGameSceneNode* RunSessionFloor() {
        g_clientGameLoader = std::make_unique<KivoSessionClientGameLoader>();
        g_clientGameLoader->Load(server->GetGameInstance(), kOwn);
        auto* loader = static_cast<KivoClientGameLoader*>(g_clientGameLoader.get());
        auto* floor = dynamic_cast<SessionedInGameSceneNode*>(loader->GetGameScene());
        if (floor == nullptr) {
            return nullptr;
        }
        director().runWithScene(floor);
        loader->ReleaseGameScene();
        if (!FramesUntil([floor] { return floor->GetClient()->IsStarted(); })) {
            return nullptr;
        }
        // The server takes the player in a little after the client started.
        PacedFor(1.0f);
        return floor;
    }

    std::unique_ptr<NetworkedZaroClient> other;
    // The other player's own scene, kept off the director and updated by the frames.
    MultiplayerInGameScene* offstage = nullptr;
    MultiplayerInGameScene* scene = nullptr;
    // The returns to the multiplayer menu and to the session's level select.
    int Menus() const { return m_road->Count(SceneRoad::Destination::MultiplayerMenu); }
    int Elevators() const { return m_road->Count(SceneRoad::Destination::SessionedStory); }
    std::unique_ptr<AppTesting::RecordingSceneRoad> m_road;

private:
    std::unique_ptr<KivoOnlineSceneDirector> m_director;
    std::unique_ptr<KivoClientGameLoader> m_loader;
};

// The loader's game connects and starts; the second player of the game gets a unit visual, an
// avatar and a hidden pointer once their client plays; leaving takes the three away again,
// with a notice in the message shell.
TEST_F(OnlineScenes, PlayersJoiningAndLeavingComeAndGoInTheScene) {
    StartServer();
    ASSERT_TRUE(LoadAndRun());
    EXPECT_EQ(Own().GetServerAddress(), server->Address());
    ASSERT_NE(Hud(), nullptr);
    ASSERT_NE(Online().GetMarkers(), nullptr);

    ASSERT_TRUE(JoinOther());
    ASSERT_TRUE(FramesUntil([this] { return Online().GetPlayers().GetCharacter2D(kOther); }));
    EXPECT_NE(Hud()->GetAvatar(kOther), nullptr);
    Scena::Sprite* marker = Online().GetMarkers()->GetMarker(kOther);
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->isVisible());
    ASSERT_TRUE(FramesUntil([this] { return Own().GetPlayerInfoManager().GetCount() == 2; }));

    other->Disconnect();
    ASSERT_TRUE(
        FramesUntil([this] { return Online().GetPlayers().GetCharacter2D(kOther) == nullptr; }));
    EXPECT_EQ(Hud()->GetAvatar(kOther), nullptr);
    EXPECT_EQ(Online().GetMarkers()->GetMarker(kOther), nullptr);
    ASSERT_TRUE(FramesUntil([this] {
        Scena::Label* line = Online().GetChatShell()->GetLastLine();
        return line != nullptr && line->getString().ends_with(" has left the game");
    }));
    EXPECT_EQ(Menus(), 0);
}

// Q asks the server to let the player out; its answer (the confirmation, or the connection it
// drops after letting the player out) returns to the multiplayer menu, moving in from the
// bottom in 0.35 s, before the connection-error check.
TEST_F(OnlineScenes, QSendsTheExitAndTheConfirmationReturnsToTheMenu) {
    StartServer();
    ASSERT_TRUE(LoadAndRun());
    ASSERT_TRUE(JoinOther());
    const auto pressed = Clock::now();
    director().getEventDispatcher().keyPressed(Scena::KeyCode::Q);
    director().getEventDispatcher().keyReleased(Scena::KeyCode::Q);
    EXPECT_TRUE(scene->IsExitRequested());
    ASSERT_TRUE(FramesUntil([this] { return Menus() == 1; }));
    EXPECT_LT(Clock::now() - pressed, std::chrono::seconds(2));
    auto* transition = dynamic_cast<Scena::TransitionMoveInB*>(director().getRunningScene());
    ASSERT_NE(transition, nullptr);
    EXPECT_FLOAT_EQ(transition->getDuration(), 0.35f);
    // The other player sees this one leave.
    ASSERT_TRUE(FramesUntil([this] { return other->GetPlayerInfoManager().GetCount() == 1; }));
    EXPECT_EQ(Menus(), 1);
}

// A server that never answers: the popup comes 2 s after the request, once however often the
// player asks again, and closing it returns to the menu.
TEST_F(OnlineScenes, ASilentServerShowsTheConnectionErrorAfterTwoSeconds) {
    StartServer();
    ASSERT_TRUE(LoadAndRun());
    // The client itself waits longer for a silent server than the check does.
    Own().SetSilenceTimeout(60000);
    server->StopSimulation();
    scene->ExitProcedure();
    PacedFor(1.0f);
    scene->ExitProcedure();
    PacedFor(0.8f);
    EXPECT_FALSE(scene->IsConnectionErrorShown());
    ASSERT_TRUE(FramesUntil([this] { return scene->IsConnectionErrorShown(); }));
    PacedFor(1.0f);
    int popups = 0;
    for (const Scena::Node* child : scene->getChildren()) {
        for (const Scena::Node* content : child->getChildren()) {
            const auto* label = dynamic_cast<const Scena::Label*>(content);
            popups += label != nullptr &&
                              label->getString() == MultiplayerInGameSceneBase::kConnectionErrorText
                          ? 1
                          : 0;
        }
    }
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(Menus(), 0);
    director().getEventDispatcher().keyReleased(Scena::KeyCode::Space);
    ASSERT_TRUE(FramesUntil([this] { return Menus() == 1; }));
}

// The server dropping every connection runs the disconnect handler, which returns to the
// menu once.
TEST_F(OnlineScenes, ALostServerReturnsToTheMenuOnce) {
    StartServer();
    ASSERT_TRUE(LoadAndRun());
    server->DropConnections(HostedGameServer::Drop::Reset);
    ASSERT_TRUE(FramesUntil([this] { return Menus() == 1; }));
    PacedFor(0.5f);
    EXPECT_EQ(Menus(), 1);
}

// The manual exit goes out through the client's own updates, once: a second call and the
// scene leaving the screen afterwards pump nothing more, and the server lets the player out.
TEST_F(OnlineScenes, TheManualExitSendsTheRequestOnce) {
    StartServer();
    ASSERT_TRUE(LoadAndRun());
    ASSERT_TRUE(JoinOther());
    ASSERT_TRUE(FramesUntil([this] { return other->GetPlayerInfoManager().GetCount() == 2; }));
    scene->ManualExit();
    EXPECT_TRUE(scene->IsGameOver());
    EXPECT_TRUE(scene->IsExitRequested());
    const auto again = Clock::now();
    scene->ManualExit();
    EXPECT_LT(Clock::now() - again, std::chrono::milliseconds(30));
    ASSERT_TRUE(FramesUntil([this] { return other->GetPlayerInfoManager().GetCount() == 1; }));
}

// Going to the background leaves the game at once, through the application's interface: the
// exit goes out through the client's own updates and the multiplayer menu moves in.
TEST_F(OnlineScenes, GoingToTheBackgroundLeavesForTheMenu) {
    StartServer();
    ASSERT_TRUE(LoadAndRun());
    ASSERT_TRUE(JoinOther());
    ASSERT_TRUE(FramesUntil([this] { return other->GetPlayerInfoManager().GetCount() == 2; }));
    auto* online = dynamic_cast<MultiplayerInGameSceneInterface*>(director().getRunningScene());
    ASSERT_NE(online, nullptr);
    online->ManualExitWithReturnToMenu();
    EXPECT_TRUE(scene->IsGameOver());
    EXPECT_FALSE(scene->GetClient()->IsConnected());
    ASSERT_TRUE(FramesUntil([this] { return Menus() == 1; }));
    ASSERT_TRUE(FramesUntil([this] { return other->GetPlayerInfoManager().GetCount() == 1; }));
}

// A scene destroyed without ever leaving on its own still lets the server know.
TEST_F(OnlineScenes, DestroyingAPlayingSceneSendsTheExit) {
    StartServer();
    ASSERT_TRUE(LoadAndRun());
    ASSERT_TRUE(JoinOther());
    ASSERT_TRUE(FramesUntil([this] { return other->GetPlayerInfoManager().GetCount() == 2; }));
    director().replaceScene(Scena::Scene::create());
    scene = nullptr;
    ASSERT_TRUE(FramesUntil([this] { return other->GetPlayerInfoManager().GetCount() == 1; }));
    EXPECT_EQ(Menus(), 0);
}

// The own player's exit shows the win panel once; its back button starts spectating and
// slides it away, after which Escape brings it back.
TEST_F(OnlineScenes, TheWinPanelComesOnceAndBackLeadsToSpectating) {
    StartServer();
    ASSERT_TRUE(LoadAndRun());
    ASSERT_TRUE(JoinOther());
    scene->ShowWinPanel();
    scene->ShowWinPanel();
    int panels = 0;
    for (const Scena::Node* child : scene->getChildren()) {
        panels += dynamic_cast<const ZUIMonitorMenu*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(panels, 1);
    EXPECT_TRUE(scene->IsPauseLocked());
    ZUIMonitorMenu* panel = scene->GetWinPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetMiddleButton(), nullptr);
    EXPECT_EQ(panel->GetTopButton(), nullptr);
    PacedFor(0.3f);
    // Escape while it is up opens nothing more.
    scene->EscPressed();
    EXPECT_EQ(scene->GetPauseMenu(), nullptr);

    ZUICoreButton* back = panel->GetLeftTopButton();
    ASSERT_NE(back, nullptr);
    const Scena::Size size = back->getContentSize();
    director().getEventDispatcher().tap(
        0, back->convertToWorldSpace(Scena::Vec2(size.width / 2, size.height / 2)));
    ASSERT_TRUE(FramesUntil([this] { return !scene->IsWinPanelShown(); }));
    EXPECT_TRUE(Online().GetSpectatorLooker()->IsSpectating());
    scene->EscPressed();
    EXPECT_TRUE(scene->IsWinPanelShown());
    EXPECT_NE(scene->GetWinPanel(), nullptr);
}

// The win panel coming within the pause menu's slide away after its resume keeps the pause
// locked: Escape opens nothing over the panel.
TEST_F(OnlineScenes, AWinWhileThePauseMenuSlidesAwayKeepsThePauseLocked) {
    StartServer();
    ASSERT_TRUE(LoadAndRun());
    EndWhileThePauseMenuSlidesAway(*scene, [this] { scene->ShowWinPanel(); });
    EXPECT_TRUE(scene->IsWinPanelShown());
    EXPECT_TRUE(scene->IsPauseLocked());
    scene->EscPressed();
    EXPECT_EQ(scene->GetPauseMenu(), nullptr);
}

// A session floor ending within the pause menu's slide away after its resume keeps the pause
// locked under its medal panel.
TEST_F(OnlineScenes, ASessionFloorEndingWhileThePauseMenuSlidesAwayKeepsThePauseLocked) {
    StartServer({kOwn});
    SessionedInGameSceneNode* floor = RunSessionFloor();
    ASSERT_NE(floor, nullptr) << SessionedInGameSceneNode::LastFailure();
    EndWhileThePauseMenuSlidesAway(*floor, [floor] { floor->GoToWinScene(); });
    EXPECT_NE(floor->GetMedalPanel(), nullptr);
    EXPECT_TRUE(floor->IsPauseLocked());
    floor->EscPressed();
    EXPECT_EQ(floor->GetPauseMenu(), nullptr);
}

// A co-op story floor finished online: its death-count medals are recorded, the next floor
// unlocked and "singleplayer.bin" saved before any button is pressed; the next-floor button
// makes the next floor the one played and asks the server to let the player out.
TEST_F(OnlineScenes, AFinishedSessionFloorIsSavedBeforeAnyButtonAndNextAsksToLeave) {
    StartServer({kOwn});
    Zaro::g_lvManager.SetLastUnlockedLevel(12);
    Zaro::g_lvManager.SetLastPlayedLevel(12);
    SessionedInGameSceneNode* floor = RunSessionFloor();
    ASSERT_NE(floor, nullptr) << SessionedInGameSceneNode::LastFailure();
    auto* hud = dynamic_cast<MultiplayerInGameHUD*>(floor->GetOnlineScene()->GetPrimaryHUD());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->GetHeader().GetInstanceLabel()->getString(), "Building #0 - Floor 12");
    ASSERT_FALSE(Zaro::g_lvManager.GetLevelStatus(12).IsBeaten());
    ASSERT_TRUE(Zaro::g_lvManager.GetLevelStatus(13).locked);

    floor->GoToWinScene();
    EXPECT_TRUE(Zaro::g_lvManager.GetLevelStatus(12).IsBeaten());
    EXPECT_EQ(Zaro::g_lvManager.GetLevelStatus(12).bestDeathCount, 0u);
    EXPECT_FALSE(Zaro::g_lvManager.GetLevelStatus(13).locked);
    EXPECT_TRUE(std::filesystem::exists(Saved("singleplayer.bin")));
    ZUIMedalResult* panel = floor->GetMedalPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetTopButton(), nullptr);
    // The end step runs once until the panel is sent away.
    floor->GoToWinScene();
    EXPECT_EQ(floor->GetMedalPanel(), panel);

    PacedFor(1.0f);
    ZUICoreButton* next = panel->GetMiddleButton();
    ASSERT_NE(next, nullptr);
    const Scena::Size size = next->getContentSize();
    director().getEventDispatcher().tap(
        0, next->convertToWorldSpace(Scena::Vec2(size.width / 2, size.height / 2)));
    EXPECT_EQ(floor->GetEndAction(), SessionedInGameSceneNode::EndAction::NextFloor);
    EXPECT_EQ(Zaro::g_lvManager.GetSinglePlayerData().lastPlayedLevel, 13u);
    EXPECT_TRUE(floor->IsExitRequested());
    EXPECT_FALSE(floor->IsGameOver());
}

// The ending's exits record, unlock and save the floor too, and then leave for the elevator.
TEST_F(OnlineScenes, AnEndingExitOnASessionFloorIsRecordedAndSaved) {
    StartServer({kOwn});
    Zaro::g_lvManager.SetLastUnlockedLevel(40);
    Zaro::g_lvManager.SetLastPlayedLevel(40);
    SessionedInGameSceneNode* floor = RunSessionFloor();
    ASSERT_NE(floor, nullptr) << SessionedInGameSceneNode::LastFailure();
    floor->GetClient()
        ->GetSteerableUnitManager()
        .GetUnit(kOwn)
        .steerable.GetStateManager()
        .SetOvertakeState(Zaro::PlayerState::MoneyExit);
    floor->GoToWinScene();
    EXPECT_TRUE(floor->IsGameOver());
    EXPECT_EQ(floor->GetMedalPanel(), nullptr);
    EXPECT_TRUE(Zaro::g_lvManager.GetLevelStatus(40).IsBeaten());
    EXPECT_FALSE(Zaro::g_lvManager.GetLevelStatus(41).locked);
    EXPECT_TRUE(std::filesystem::exists(Saved("singleplayer.bin")));
    EXPECT_EQ(Elevators(), 1);
}

// Q on a session floor leaves for the session's elevator once the server let the player out
// (or dropped the connection), never for the multiplayer menu.
TEST_F(OnlineScenes, QOnASessionFloorReturnsToTheElevator) {
    StartServer({kOwn});
    SessionedInGameSceneNode* floor = RunSessionFloor();
    ASSERT_NE(floor, nullptr) << SessionedInGameSceneNode::LastFailure();
    director().getEventDispatcher().keyPressed(Scena::KeyCode::Q);
    director().getEventDispatcher().keyReleased(Scena::KeyCode::Q);
    EXPECT_EQ(floor->GetEndAction(), SessionedInGameSceneNode::EndAction::Menu);
    ASSERT_TRUE(FramesUntil([this] { return Elevators() == 1; }));
    EXPECT_NE(dynamic_cast<Scena::TransitionMoveInB*>(director().getRunningScene()), nullptr);
    PacedFor(1.5f);
    EXPECT_EQ(Elevators(), 1);
    EXPECT_EQ(Menus(), 0);
}

// Two players of one race, each in a scene of their own, drawn offscreen side by side (the
// picture is written to the temporary folder for a look): each scene shows the race HUD with a
// badge for both players, and each follows its own player.
TEST_F(OnlineScenes, TwoClientsShowOneRace) {
    StartServer({kOwn, kOther}, "multi/simple_rg_race.map");
    ASSERT_TRUE(LoadAndRun());
    auto client = std::make_unique<NetworkedZaroClient>(server->Address(), 0, kOther);
    client->SetInputLatency(g_onlineSceneDirector->GetNetworkLatency());
    client->SetGameInstance(server->GetGameInstance());
    offstage = MultiplayerInGameScene::create("multi/simple_rg_race.map", client);
    ASSERT_NE(offstage, nullptr) << MultiplayerInGameScene::LastFailure();
    offstage->retain();
    ASSERT_TRUE(FramesUntil([this] { return offstage->GetClient()->IsStarted(); }));
    PacedFor(1.5f);

    for (MultiplayerInGameScene* view : {scene, offstage}) {
        auto* race = dynamic_cast<RaceHUD*>(view->GetOnlineScene()->GetPrimaryHUD());
        ASSERT_NE(race, nullptr);
        EXPECT_NE(race->GetBadge(kOwn), nullptr);
        EXPECT_NE(race->GetBadge(kOther), nullptr);
    }
    Scena::OffscreenRenderer& offscreen = Scena::Testing::sharedOffscreen(1024, 576);
    const Scena::Image own = offscreen.draw(*scene);
    const Scena::Image theirs = offscreen.draw(*offstage);
    Scena::Image both(2048, 576);
    int differing = 0;
    for (int y = 0; y < 576; ++y) {
        for (int x = 0; x < 1024; ++x) {
            std::copy_n(own.pixel(x, y), 4, both.pixel(x, y));
            std::copy_n(theirs.pixel(x, y), 4, both.pixel(x + 1024, y));
            differing +=
                std::equal(own.pixel(x, y), own.pixel(x, y) + 3, theirs.pixel(x, y)) ? 0 : 1;
        }
    }
    const std::string file =
        (std::filesystem::temp_directory_path() / "velmora_race_two_clients.png").string();
    EXPECT_EQ(Scena::PngWriter::write(both, file), "");
    EXPECT_GT(differing, 0) << "each scene highlights its own player";
    // Both scenes go before the textures they drew with.
    offstage->cleanup();
    offstage->release();
    offstage = nullptr;
    director().end();
    Scena::TextureCache::getInstance().removeAllTextures();
    offscreen.renderer().releaseUnusedTextures();
}

} // namespace
