#pragma once

#include "frontend/screens/online/ZUIMultiplayerPanel.h"

#include <string>

class ZUICreateRoomPanelEx;

// The online page with its lobby behaviour: opening it makes the plain game loader and
// connects the lobby; the four buttons are on exactly while the lobby connection is up; each
// press becomes a lobby request; once the lobby has loaded a game the running scene fades to
// the game's scene. Main thread only.
class ZUIMultiplayerPanelEx : public ZUIMultiplayerPanel {
public:
    static constexpr float kGameFadeSeconds = 0.5f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kSlideRate = 3.0f;
    static constexpr float kScreenHeight = 1440.0f;

    static ZUIMultiplayerPanelEx* create();
    ZUIMultiplayerPanelEx() = default;
    ~ZUIMultiplayerPanelEx() override;
    bool init() override;
    const char* getTypeName() const override { return "ZUIMultiplayerPanelEx"; }
    void update(float dt) override;

    void OnCoopQuickJoinPressed();
    void OnRaceQuickJoinPressed();
    void OnJoinInstancePressed();
    void OnCustomGamePressed();

    bool AreJoinButtonsEnabled() const { return m_joinButtonsEnabled; }
    ZUICreateRoomPanelEx* GetCreateRoomPanel() const { return m_createRoomPanel; }
    bool IsMainNodeDetached() const { return m_mainNodeDetached; }
    bool HasHandedOver() const { return m_handedOver; }

private:
    void SetupNetworkSettings();
    void ConnectToLobby();
    void Reconnect();
    void EnableJoinButtons();
    void DisableJoinButtons();
    void HandleDisconnect();
    void SwitchToInGameScene();
    void SetPreferredPlayerInfo() const;
    void QuickJoin(uint32_t command);
    void CreateCreateRoomPanel();
    void LeaveCreateRoomPanel();
    void DisableMainNode();
    void EnableMainNode();

    ZUICreateRoomPanelEx* m_createRoomPanel = nullptr;
    // The main node's extra reference while it is off the panel.
    bool m_mainNodeDetached = false;

    bool m_joinButtonsEnabled = false;
    bool m_handedOver = false;
    bool m_waitLogged = false;
};
