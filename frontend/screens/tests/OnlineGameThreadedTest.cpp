// A custom game end to end: the screens connect to the scripted lobby peer on 127.0.0.1 and
// create a game on our race floor; the lobby's load answer names our game server, hosted in
// this process, which a second player joins as a bare networked client; both play, and Q in
// the game returns to the multiplayer page. Frames run at the display's pace, since the
// sockets and the server keep the wall clock.
#include "app/PositionAudioEngineImpl.h"
#include "core/level/catalogue/MapHashDictionary.h"
#include "core/session/records/GameInstance.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Transition.h"
#include "foundation/utilities/BinaryStream.h"
#include "frontend/screens/mainmenu/ZUIMainMenuLayer.h"
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"
#include "frontend/screens/online/ZUICreateRoomPanelEx.h"
#include "frontend/screens/online/ZUIGameRoomPanelEx.h"
#include "frontend/screens/online/ZUIMultiplayerPanelEx.h"
#include "frontend/screens/online/ZUIPlayerStatusIcon.h"
#include "frontend/screens/road/ZUISceneCreator.h"
#include "frontend/screens/tests/ScreensTestFixture.h"
#include "game/scenes/online/KivoOnlineSceneDirector.h"
#include "game/scenes/online/MultiplayerInGameScene.h"
#include "online/ConnectionHelpers.h"
#include "online/CreateGameHeader.h"
#include "online/CreateRoomHeader.h"
#include "online/GameRoom.h"
#include "online/KivoClientGameLoader.h"
#include "online/LobbyMessageQueue.h"
#include "online/NetworkedZaroClient.h"
#include "online/NetworkedZaroLobbyClient.h"
#include "online/QuickJoinHeader.h"
#include "online/tests/OnlineGlobals.h"
#include "testsupport/online/HostedGameServer.h"
#include "testsupport/online/LobbyScript.h"
#include "testsupport/online/ScriptedLobbyPeer.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUISkewedRectButton.h"
#include "ui/platform/PlatformSpecific.h"
#include "ui/widgets/ScrollViewEx.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

namespace ScreensTesting {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Zaro::Testing::HostedGameServer;
using ZaroLobby::CommandID;
using ZaroLobby::Testing::BytesOf;
using ZaroLobby::Testing::LobbyScript;
using ZaroLobby::Testing::ScriptedLobbyPeer;
using ZaroLobby::Testing::VersionAnswer;

constexpr auto kPatience = 30s;
constexpr auto kFramePace = std::chrono::microseconds(16667);
constexpr const char* kRaceFloor = "multi/simple_rg_race.map";
constexpr uint32_t kOwn = 10;
constexpr uint32_t kOther = 11;
// "Crosswalk Jitter" in the create-room list.
constexpr std::size_t kRaceEntry = 2;

Zavediduver::Buffer ReadMap(const std::string& name) {
    std::ifstream file(std::string(VELMORA_ASSET_ROOT) + "/maps/" + name, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                  std::istreambuf_iterator<char>()};
    Zavediduver::Buffer buffer;
    buffer.assign(bytes.begin(), bytes.end());
    return buffer;
}

class OnlineGameThreadedTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The launch makes the positional sound engine that every play scene needs; without
        // it the game scene is not made and the lobby still reaches "simulating".
        PositionAudioEngineImpl::GetDefault();
        m_online = std::make_unique<KivoOnlineSceneDirector>();
        m_globals = std::make_unique<ZaroLobby::Testing::OnlineGlobals>();
    }
    void TearDown() override {
        if (other != nullptr) {
            other->Disconnect();
        }
        g_gameClientIOServiceThread.join();
        m_globals.reset();
        ScreensTest::TearDown();
        other.reset();
        server.reset();
        m_online.reset();
    }

    void StartServer() {
        HostedGameServer::Options options;
        options.map = ReadMap(kRaceFloor);
        options.clientIds = {kOwn, kOther};
        options.mapHash = Zaro::MapHashDictionary().GetMapHashByMapName(kRaceFloor);
        server = std::make_unique<HostedGameServer>(std::move(options));
        server->Start();
    }

    // The lobby's answer to the create request: this player, named by the lobby, in the
    // hosted server's game.
    LobbyScript::Reply LoadAnswer() const {
        ZaroLobby::QuickJoinHeader header;
        header.player = Zaro::PlayerInfo(kOwn, 5, "me");
        header.instance = server->GetGameInstance();
        return {CommandID::QuickLoadGame, BytesOf(header), kOwn};
    }

    // The main menu's multiplayer page, connected.
    ZUIMultiplayerPanelEx* OpenConnected(uint16_t port) {
        m_globals->UseLocalLobby(port);
        auto* scene =
            dynamic_cast<ZUIMainMenuScene*>(ZUISceneCreator::CreateMultiplayerMenuScene());
        if (scene == nullptr || scene->GetLayer() == nullptr) {
            return nullptr;
        }
        director().replaceScene(scene);
        Frame();
        ZUIMultiplayerPanelEx* panel = scene->GetLayer()->GetMultiplayerPanel();
        if (panel == nullptr || !FramesUntil([panel] { return panel->AreJoinButtonsEnabled(); })) {
            return nullptr;
        }
        return panel;
    }

    // The create-room page slid in, then a room asked for directly, which the lobby opens and
    // synchronises: the page once the room has slid in over it, or null.
    ZUICreateRoomPanelEx* EnterRoom(ZUIMultiplayerPanelEx& panel) {
        panel.OnCustomGamePressed();
        PacedFor(0.4f);
        ZUICreateRoomPanelEx* create = panel.GetCreateRoomPanel();
        if (create == nullptr) {
            return nullptr;
        }
        ZaroLobby::CreateRoomHeader request;
        request.maxPlayerCount = 4;
        request.map = Zaro::MapHashDictionary().GetMapMetadata(1338);
        g_lobbyClient->InsertLocalCommand(CommandID::CreateRoom, BytesOf(request));
        return FramesUntil([create] { return create->IsDetached(); }) ? create : nullptr;
    }

    void Frame() {
        if (other != nullptr) {
            other->Update(kFrame);
        }
        runFrames(1, kFrame);
    }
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
    void PacedFor(float seconds) {
        auto frames = static_cast<int>(seconds / kFrame);
        FramesUntil([&frames] { return frames-- <= 0; });
    }
    ZaroLobby::LobbyState State() const { return g_lobbyClient->GetClientStatus().state; }

    std::unique_ptr<HostedGameServer> server;
    std::unique_ptr<NetworkedZaroClient> other;

private:
    std::unique_ptr<KivoOnlineSceneDirector> m_online;
    std::unique_ptr<ZaroLobby::Testing::OnlineGlobals> m_globals;
};

TEST_F(OnlineGameThreadedTest, ACustomGameIsCreatedPlayedByTwoAndLeftForTheMultiplayerPage) {
    StartServer();
    LobbyScript script;
    script.Expect(CommandID::VersionCheck, {{CommandID::VersionCheck, VersionAnswer("1.2.0.1")}})
        .Expect(CommandID::CreateGame, {LoadAnswer()})
        .Expect(CommandID::QuickGameLoaded, {{CommandID::StartSimulation, {}, kOwn}})
        .Expect(CommandID::SimulationStarted);
    ScriptedLobbyPeer peer(std::move(script));
    ZUIMultiplayerPanelEx* panel = OpenConnected(peer.Port());
    ASSERT_NE(panel, nullptr);

    panel->OnCustomGamePressed();
    PacedFor(0.4f);
    ZUICreateRoomPanelEx* room = panel->GetCreateRoomPanel();
    ASSERT_NE(room, nullptr);
    room->ChooseMap(kRaceEntry);
    room->OnCreateButtonPressed();

    // The lobby loads the game: one fade to the loader's scene, which the director then holds.
    auto* loader = dynamic_cast<KivoClientGameLoader*>(g_clientGameLoader.get());
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return panel->HasHandedOver(); }))
        << peer.StepsDone() << " lobby steps; " << MultiplayerInGameScene::LastFailure();
    auto* game = dynamic_cast<MultiplayerInGameScene*>(loader->GetGameScene());
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(loader->HoldsGameScene());
    auto* fade = dynamic_cast<Scena::TransitionFade*>(director().getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
    ASSERT_TRUE(FramesUntil([&] { return director().getRunningScene() == game; }));
    ASSERT_TRUE(FramesUntil([&] { return State() == ZaroLobby::LobbyState::Simulating; }));
    EXPECT_TRUE(peer.ScriptFinished()) << ::testing::PrintToString(peer.Failures());
    const std::vector<ZaroLobby::Testing::SentRecord> sent = peer.Received();
    ASSERT_GE(sent.size(), 2u);
    ZaroLobby::CreateGameHeader expected;
    expected.maxPlayerCount = 4;
    expected.map = Zaro::MapHashDictionary().GetMapMetadata(1338);
    expected.player.platform = PlatformSpecific::GetSystemPlatform();
    EXPECT_EQ(sent[1].payload, BytesOf(expected)) << "the race floor for 4, no password";

    // The second player joins the same game; both clients play it.
    other = std::make_unique<NetworkedZaroClient>(server->Address(), 0, kOther);
    other->SetGameInstance(server->GetGameInstance());
    ConnectToGameServer(other.get());
    ASSERT_TRUE(FramesUntil([&] { return other->IsStarted(); }));
    ASSERT_TRUE(FramesUntil([&] { return game->GetClient()->IsStarted(); }));
    ASSERT_TRUE(FramesUntil([&] {
        return game->GetClient()->GetPlayerInfoManager().GetCount() == 2 &&
               other->GetPlayerInfoManager().GetCount() == 2;
    }));
    PacedFor(0.5f);
    EXPECT_EQ(director().getRunningScene(), game);
    DrawAndKeep("custom-game-race");

    // Q leaves for the multiplayer page.
    director().getEventDispatcher().keyPressed(Scena::KeyCode::Q);
    director().getEventDispatcher().keyReleased(Scena::KeyCode::Q);
    ASSERT_TRUE(FramesUntil([&] {
        auto* menu = dynamic_cast<ZUIMainMenuScene*>(director().getRunningScene());
        return menu != nullptr && menu->GetLayer() != nullptr &&
               menu->GetLayer()->GetMultiplayerPanel() != nullptr;
    }));
    PacedFor(0.3f);
    DrawAndKeep("custom-game-back");
}

Zavediduver::Buffer RoomBytes(uint32_t number,
                              const std::vector<ZaroLobby::ClientStatus>& members) {
    ZaroLobby::GameRoom room(number);
    room.SetMap(1338);
    room.SetHost(members.empty() ? 0 : members.front().GetClientID());
    for (const ZaroLobby::ClientStatus& member : members) {
        room.AddPlayerClientSide(member);
    }
    return BytesOf(room);
}

Zavediduver::Buffer U32Bytes(uint32_t value) {
    Zavediduver::BinaryStream stream;
    stream.WriteValue(value);
    return stream.MoveBuffer();
}

// The page's room as the lobby fills it: the create-room page slides the room in once the
// lobby has synchronised it, each member gets an icon with its name, a member's ready shows its
// mark, "Start" comes on once all are ready, and the game the lobby then loads is faded to once:
// the room's own switch at "simulating" finds the scene handed over already.
TEST_F(OnlineGameThreadedTest, TheRoomFollowsItsMembersAndTheGameIsEnteredOnce) {
    StartServer();
    const ZaroLobby::ClientStatus own(ZaroLobby::LobbyState::InRoom, 3,
                                      Zaro::PlayerInfo(kOwn, 5, "host"));
    const ZaroLobby::ClientStatus guest(ZaroLobby::LobbyState::InRoom, 3,
                                        Zaro::PlayerInfo(kOther, 5, std::string(40, 'g')));
    LobbyScript script;
    script.Expect(CommandID::VersionCheck, {{CommandID::VersionCheck, VersionAnswer("1.2.0.1")}})
        .Expect(CommandID::CreateRoom, {{CommandID::EnterRoom, RoomBytes(3, {}), kOwn}})
        .Expect(CommandID::RoomEntered, {{CommandID::RoomSync, RoomBytes(3, {own, guest}), kOwn}})
        .Expect(CommandID::PlayerReady, {{CommandID::PlayerReadyConfirm, U32Bytes(kOther), kOwn}})
        .Expect(CommandID::PlayerReady, {{CommandID::PlayerReadyConfirm, U32Bytes(kOwn), kOwn}})
        .Expect(CommandID::LoadGame,
                {{CommandID::LoadGame, BytesOf(server->GetGameInstance()), kOwn}})
        .Expect(CommandID::GameLoadedReply, {{CommandID::StartSimulation, {}, kOwn}})
        .Expect(CommandID::SimulationStarted);
    ScriptedLobbyPeer peer(std::move(script));
    ZUIMultiplayerPanelEx* panel = OpenConnected(peer.Port());
    ASSERT_NE(panel, nullptr);
    ZUICreateRoomPanelEx* create = EnterRoom(*panel);
    ASSERT_NE(create, nullptr);
    ZUIGameRoomPanelEx* room = create->GetGameRoomPanel();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetTitleLabel()->getString(), "Room #3");
    ASSERT_EQ(room->GetIcons().size(), 2u);
    const ZUIPlayerStatusIcon* hostIcon = room->GetIcons().at(kOwn);
    const ZUIPlayerStatusIcon* guestIcon = room->GetIcons().at(kOther);
    EXPECT_EQ(hostIcon->GetNameLabel()->getString(), "host");
    EXPECT_EQ(guestIcon->GetNameLabel()->getString(), std::string(36, 'g'));
    EXPECT_FALSE(hostIcon->GetReadyMark()->isVisible());
    EXPECT_FALSE(room->GetStartButton()->IsEnabled());
    const float iconHeight = hostIcon->getContentSize().height;
    EXPECT_FLOAT_EQ(room->GetPlayerList()->getContentSize().width, 2 * (iconHeight + 50));
    // The scroll view never holds less than it shows.
    EXPECT_FLOAT_EQ(room->GetPlayerScrollView()->getInnerContainerSize().width,
                    std::max(2 * (iconHeight + 50) + 50, 1780.0f));
    PacedFor(0.3f);
    DrawAndKeep("game-room-two-members");

    room->OnReadyPressed();
    ASSERT_TRUE(FramesUntil([&] { return guestIcon->GetReadyMark()->isVisible(); }));
    EXPECT_FALSE(hostIcon->GetReadyMark()->isVisible());
    EXPECT_FALSE(room->GetStartButton()->IsEnabled()) << "one member is not ready";
    room->OnReadyPressed();
    ASSERT_TRUE(FramesUntil([&] { return room->GetStartButton()->IsEnabled(); }));
    EXPECT_TRUE(hostIcon->GetReadyMark()->isVisible());
    PacedFor(0.2f);
    const Scena::Image ready = DrawAndKeep("game-room-all-ready");
    // The marks' green on the middle of each plate's top edge.
    for (const ZUIPlayerStatusIcon* icon : {hostIcon, guestIcon}) {
        const Scena::Size plate = icon->getContentSize();
        const Scena::Vec2 mark = icon->convertToWorldSpace({plate.width / 2, plate.height});
        const Scena::Color4B colour =
            ColourAt(ready, static_cast<int>(mark.x), static_cast<int>(mark.y));
        EXPECT_GT(colour.g, 150);
        EXPECT_LT(colour.r, 100);
        EXPECT_LT(colour.b, 100);
    }

    room->OnStartPressed();
    auto* loader = dynamic_cast<KivoClientGameLoader*>(g_clientGameLoader.get());
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return panel->HasHandedOver(); }))
        << peer.StepsDone() << " lobby steps";
    auto* game = dynamic_cast<MultiplayerInGameScene*>(loader->GetGameScene());
    ASSERT_NE(game, nullptr);
    ASSERT_NE(dynamic_cast<Scena::TransitionFade*>(director().getRunningScene()), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return State() == ZaroLobby::LobbyState::Simulating; }));
    ASSERT_TRUE(FramesUntil([&] { return director().getRunningScene() == game; }));
    PacedFor(0.3f);
    EXPECT_EQ(director().getRunningScene(), game) << "no second switch";
    EXPECT_TRUE(peer.ScriptFinished()) << ::testing::PrintToString(peer.Failures());
}

// The room's back slides the create-room page in again; the lobby still has the player in
// the room, which does not slide the room in a second time.
TEST_F(OnlineGameThreadedTest, BackFromTheRoomReturnsToTheCreateRoomPageForGood) {
    const ZaroLobby::ClientStatus own(ZaroLobby::LobbyState::InRoom, 3,
                                      Zaro::PlayerInfo(kOwn, 5, "host"));
    LobbyScript script;
    script.Expect(CommandID::VersionCheck, {{CommandID::VersionCheck, VersionAnswer("1.2.0.1")}})
        .Expect(CommandID::CreateRoom, {{CommandID::EnterRoom, RoomBytes(3, {}), kOwn}})
        .Expect(CommandID::RoomEntered, {{CommandID::RoomSync, RoomBytes(3, {own}), kOwn}});
    ScriptedLobbyPeer peer(std::move(script));
    ZUIMultiplayerPanelEx* panel = OpenConnected(peer.Port());
    ASSERT_NE(panel, nullptr);
    ZUICreateRoomPanelEx* create = EnterRoom(*panel);
    ASSERT_NE(create, nullptr);
    ZUIGameRoomPanelEx* room = create->GetGameRoomPanel();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(create->getParent(), nullptr);
    EXPECT_FALSE(create->GetBackButton()->IsEnabled()) << "off the scene, no way back from it";
    EXPECT_TRUE(room->GetBackButton()->IsEnabled()) << "the room's way back once it is in";

    room->GetBackButton()->GetCallback()();
    PacedFor(0.5f);
    EXPECT_FALSE(create->IsDetached());
    EXPECT_EQ(create->getParent(), panel);
    EXPECT_EQ(create->GetGameRoomPanel(), nullptr);
    EXPECT_TRUE(create->GetBackButton()->IsEnabled());
    EXPECT_EQ(State(), ZaroLobby::LobbyState::InRoom);
    PacedFor(0.5f);
    EXPECT_EQ(create->GetGameRoomPanel(), nullptr) << "no second slide";
    EXPECT_NEAR(WorldOf(*create).y, 0.0f, 0.5f) << "the page fills the screen";
}

} // namespace
} // namespace ScreensTesting
