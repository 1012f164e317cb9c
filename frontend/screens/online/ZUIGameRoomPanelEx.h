#pragma once

#include "frontend/screens/online/ZUIGameRoomPanel.h"
#include "online/ClientStatus.h"
#include "online/LobbyState.h"

#include <cstdint>
#include <functional>
#include <map>

class ZUILobbyMessageLabel;
class ZUIPlayerStatusIcon;
namespace ZaroLobby {
class GameRoom;
} // namespace ZaroLobby

// The waiting room with its lobby side. Each frame it runs the lobby client and reads the room
// through the current g_lobbyClient (the client may be replaced, so nothing of it is kept):
// the row of members follows the room's statuses, "Start" is on only while every member is
// ready, and the lobby's move from game loaded to simulating switches to the game scene when
// nothing else has. Main thread only.
class ZUIGameRoomPanelEx : public ZUIGameRoomPanel {
public:
    static constexpr std::size_t kMostIcons = 16;
    static constexpr float kIconGap = 50.0f;

    static ZUIGameRoomPanelEx* create();
    ZUIGameRoomPanelEx() = default;
    ~ZUIGameRoomPanelEx() override;
    using ZUIGameRoomPanel::init;
    bool init() override;
    const char* getTypeName() const override { return "ZUIGameRoomPanelEx"; }
    void update(float dt) override;

    void OnReadyPressed();
    void OnStartPressed();

    // Runs once, from the destructor.
    void SetOnDestroyed(std::function<void()> callback) { m_onDestroyed = std::move(callback); }

    ZUILobbyMessageLabel* GetMessageLabel() const { return m_messageLabel; }
    // The icons shown, by member client id.
    const std::map<uint32_t, ZUIPlayerStatusIcon*>& GetIcons() const { return m_icons; }

private:
    using Statuses = std::map<uint32_t, ZaroLobby::ClientStatus>;

    void UpdateGameRoom();
    bool ShouldUpdateRoom(const Statuses& current) const;
    void DiffClientStatuses(const Statuses& current);
    void RefreshAllPlayerIcons(const Statuses& current);
    void UpdateLastStatuses(const Statuses& current);
    ZUIPlayerStatusIcon* CreatePlayerStatusIcon();
    void SwitchToInGameScene();

    ZaroLobby::LobbyState m_lastState = ZaroLobby::LobbyState::Idle;
    ZUILobbyMessageLabel* m_messageLabel = nullptr;
    // Copies of the members' statuses as of the last refresh, by client id.
    Statuses m_lastStatuses;
    std::map<uint32_t, ZUIPlayerStatusIcon*> m_icons;
    std::function<void()> m_onDestroyed;
};
