#pragma once

#include "engine/scenes/Scene.h"
#include "online/LobbyState.h"

class ZUIButton;

// A bare stand-alone form of the game room: "Start" and "Ready" text buttons over the lobby
// client, which it runs each frame. "Ready" comes on in a verified room, "Start" for the host
// once ready, and the lobby's move from game loaded to simulating switches to the game scene.
// No screen opens it. Main thread only.
class ZUIGameRoomScene : public Scena::Scene {
public:
    static ZUIGameRoomScene* create();
    ZUIGameRoomScene() = default;
    ~ZUIGameRoomScene() override = default;
    using Scena::Scene::init;
    bool init() override;
    const char* getTypeName() const override { return "ZUIGameRoomScene"; }
    void update(float dt) override;

    void EnableReadyButton();
    void ReadyPrep();
    void SwitchToInGameScene();
    void LoadGame() {}
    void ShowLoadedScreen() {}

    ZUIButton* GetStartButton() const { return m_startButton; }
    ZUIButton* GetReadyButton() const { return m_readyButton; }

private:
    void CreateButtons();
    void OnStartButtonPressed();
    void OnReadyButtonPressed();

    ZUIButton* m_startButton = nullptr;
    ZUIButton* m_readyButton = nullptr;
    ZaroLobby::LobbyState m_lastState = ZaroLobby::LobbyState::Idle;
};
