/*
 * Runs the lobby client from a plain scene and lets the client's state drive two text buttons.
 * Both start disabled; MapVerified enables "Ready", and the step from there to Ready disables it
 * again and may enable "Start". The step from GameLoaded to Simulating replaces the scene with the
 * loader's. Presses only send commands, so the buttons change when the client's state does, and
 * m_lastState carries the previous frame's state that the steps are measured against.
 */
#include "frontend/screens/online/ZUIGameRoomScene.h"

#include "engine/scenes/Director.h"
#include "online/ConnectionHelpers.h"
#include "online/GameRoom.h"
#include "online/KivoClientGameLoader.h"
#include "online/NetworkedZaroLobbyClient.h"
#include "ui/buttons/ZUIButton.h"

ZUIGameRoomScene* ZUIGameRoomScene::create() {
    return Scena::createObject<ZUIGameRoomScene>();
}

bool ZUIGameRoomScene::init() {
    if (!Scene::init()) {
        return false;
    }
    scheduleUpdate();
    CreateButtons();
    if (g_lobbyClient) {
        // A scene opened partway through then compares its first update with the real state and
        // not with the default Idle.
        m_lastState = g_lobbyClient->GetClientStatus().state;
    }
    return true;
}

void ZUIGameRoomScene::CreateButtons() {
    m_startButton = ZUIButton::create("Start", "fonts/loaded.ttf", 32.0f, 0.0f, 0.0f);
    m_readyButton = ZUIButton::create("Ready", "fonts/loaded.ttf", 32.0f, 0.0f, 0.0f);
    if (m_startButton == nullptr || m_readyButton == nullptr) {
        return;
    }
    m_startButton->SetCallback([this] { OnStartButtonPressed(); });
    m_readyButton->SetCallback([this] { OnReadyButtonPressed(); });
    m_startButton->Disable();
    m_readyButton->Disable();
    const Scena::Director& director = Scena::Director::getInstance();
    const Scena::Vec2 origin = director.getVisibleOrigin();
    const Scena::Size visible = director.getVisibleSize();
    const Scena::Size start = m_startButton->getContentSize();
    const Scena::Size ready = m_readyButton->getContentSize();
    // Puts the lower-left corner of "Start" at the middle of the visible area. With origin (0, 0),
    // an 800 by 600 area and a 100 by 40 button, the centre is (450, 320).
    const Scena::Vec2 startAt = origin + Scena::Vec2(visible.width / 2 + start.width / 2,
                                                     visible.height / 2 + start.height / 2);
    m_startButton->setPosition(startAt);
    // Leaves a gap of 10 between the buttons: with the numbers above and a "Ready" 120 wide, its
    // centre is at x 570, so it begins at 510 where "Start" ends at 500.
    m_readyButton->setPosition(startAt + Scena::Vec2(start.width / 2 + 10 + ready.width / 2, 0));
    addChild(m_startButton);
    addChild(m_readyButton);
}

void ZUIGameRoomScene::OnStartButtonPressed() {
    if (g_lobbyClient) {
        g_lobbyClient->InsertLocalCommand(ZaroLobby::CommandID::StartGame);
    }
}

void ZUIGameRoomScene::OnReadyButtonPressed() {
    if (g_lobbyClient) {
        g_lobbyClient->InsertLocalCommand(ZaroLobby::CommandID::PlayerReady);
    }
}

void ZUIGameRoomScene::EnableReadyButton() {
    if (m_readyButton != nullptr) {
        m_readyButton->Enable();
    }
}

// Turns "Ready" off so that it is not pressed again, and gives "Start" only to the player whose
// client id is the room's host.
void ZUIGameRoomScene::ReadyPrep() {
    if (m_readyButton != nullptr) {
        m_readyButton->Disable();
    }
    const ZaroLobby::GameRoom* room = g_lobbyClient ? g_lobbyClient->GetGameRoom() : nullptr;
    // A room that is not null implies a client, so the client can be used here without another
    // test.
    if (room != nullptr && m_startButton != nullptr &&
        g_lobbyClient->GetClientStatus().GetClientID() == room->GetHost()) {
        m_startButton->Enable();
    }
}

void ZUIGameRoomScene::SwitchToInGameScene() {
    auto* loader = dynamic_cast<KivoClientGameLoader*>(g_clientGameLoader.get());
    if (loader == nullptr || !loader->HoldsGameScene()) {
        return;
    }
    auto* scene = dynamic_cast<Scena::Scene*>(loader->GetGameScene());
    if (scene == nullptr) {
        return;
    }
    // Reached only once a usable scene is in hand; an earlier return leaves this scene updating.
    // The loader lets go last, after the director has been given the scene.
    unscheduleUpdate();
    Scena::Director::getInstance().replaceScene(scene);
    loader->ReleaseGameScene();
}

void ZUIGameRoomScene::update(float /*dt*/) {
    if (!g_lobbyClient) {
        return;
    }
    g_lobbyClient->Update();
    using ZaroLobby::LobbyState;
    const LobbyState state = g_lobbyClient->GetClientStatus().state;
    // The first two branches need a change since the previous frame and so run once per change.
    // The last one runs on each frame spent in MapVerified, which also covers a scene opened in
    // that state. The states MapVerified, MapVerified, Ready enable the button twice and then call
    // ReadyPrep() once.
    if (state == LobbyState::Simulating && m_lastState == LobbyState::GameLoaded) {
        SwitchToInGameScene();
    } else if (state == LobbyState::Ready && m_lastState == LobbyState::MapVerified) {
        ReadyPrep();
    } else if (state == LobbyState::MapVerified) {
        EnableReadyButton();
    }
    m_lastState = state;
}
