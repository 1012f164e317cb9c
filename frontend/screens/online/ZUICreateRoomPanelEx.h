#pragma once

#include "frontend/screens/online/ZUICreateRoomPanel.h"
#include "online/LobbyState.h"

class ZUIGameRoomPanelEx;

// The custom-game page with its lobby side: "Create" asks the lobby for a game on the chosen
// map; once the lobby has put the player into a synchronised room, the game room slides in
// from below while this page waits off the scene, and the room's back brings it back. Main
// thread only.
class ZUICreateRoomPanelEx : public ZUICreateRoomPanel {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kSlideRate = 3.0f;
    static constexpr float kScreenHeight = 1440.0f;

    static ZUICreateRoomPanelEx* create();
    ZUICreateRoomPanelEx() = default;
    ~ZUICreateRoomPanelEx() override;
    using ZUICreateRoomPanel::init;
    bool init() override;
    const char* getTypeName() const override { return "ZUICreateRoomPanelEx"; }
    void update(float dt) override;

    void OnCreateButtonPressed();
    void GoToGameRoomPanel();
    void CreateGameRoomPanel();
    void DisableSelf();
    void EnableSelf();

    ZUIGameRoomPanelEx* GetGameRoomPanel() const { return m_gameRoomPanel; }
    ZUILobbyMessageLabel* GetSecondMessageLabel() const { return m_secondMessageLabel; }
    bool IsDetached() const { return m_detached; }

private:
    void LeaveGameRoom();
    // This page's back and, when disabling, the room's.
    void SetBackEnabled(bool enabled);

    ZaroLobby::LobbyState m_lastState = ZaroLobby::LobbyState::Idle;
    ZUILobbyMessageLabel* m_secondMessageLabel = nullptr;
    ZUIGameRoomPanelEx* m_gameRoomPanel = nullptr;
    Scena::Node* m_savedParent = nullptr;
    // The extra reference that keeps this page alive while it is off the scene.
    bool m_detached = false;
};
