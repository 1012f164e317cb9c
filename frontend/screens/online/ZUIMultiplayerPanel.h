#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"
#include "ui/layout/Layoutable.h"

#include <functional>

class ZUICoreButton;
class ZUILobbyMessageLabel;
class ZUINetworkSettings;
class ZUISkewedRectButton;
namespace Scena {
class DrawNode;
class Label;
class TextField;
} // namespace Scena

// The look of the main menu's online page: the four large buttons (co-op and race quick joins,
// join by instance number, custom game), the "Network Info" card with the network settings
// and the lobby status line, the instance-number and password fields and the back button in
// the top right corner. Every control sits on one main node that can be taken off the panel
// as a whole. Design units, laid out for a panel whose origin is the screen's centre. Leaving
// the scene writes the settings. Main thread only.
class ZUIMultiplayerPanel : public Scena::Node, public Layoutable {
public:
    static constexpr int kNicknameLength = 32;
    static constexpr int kInstanceLength = 8;

    ZUIMultiplayerPanel() = default;
    ~ZUIMultiplayerPanel() override;
    bool init() override;
    const char* getTypeName() const override { return "ZUIMultiplayerPanel"; }
    void onExit() override;
    void Layout() override;

    void SetBackCallback(const std::function<void()>& callback);

    Scena::Node* GetMainNode() const { return m_mainNode; }
    ZUISkewedRectButton* GetCoopButton() const { return m_coopButton; }
    ZUISkewedRectButton* GetRaceButton() const { return m_raceButton; }
    ZUISkewedRectButton* GetJoinInstanceButton() const { return m_joinInstanceButton; }
    ZUISkewedRectButton* GetCustomGameButton() const { return m_customGameButton; }
    ZUICoreButton* GetBackButton() const { return m_backButton; }
    Scena::TextField* GetInstanceField() const { return m_instanceField; }
    Scena::TextField* GetNicknameField() const { return m_nicknameField; }
    Scena::DrawNode* GetNetworkInfoCard() const { return m_networkInfoCard; }
    Scena::Label* GetNetworkInfoTitle() const { return m_networkInfoTitle; }
    ZUINetworkSettings* GetNetworkSettings() const { return m_networkSettings; }
    ZUILobbyMessageLabel* GetMessageLine() const { return m_messageLine; }

protected:
    Scena::Node* m_mainNode = nullptr;
    ZUISkewedRectButton* m_coopButton = nullptr;
    ZUISkewedRectButton* m_raceButton = nullptr;
    ZUISkewedRectButton* m_joinInstanceButton = nullptr;
    ZUISkewedRectButton* m_customGameButton = nullptr;
    ZUICoreButton* m_backButton = nullptr;
    Scena::Size m_visibleSize;
    Scena::Size m_halfSize;
    Scena::TextField* m_instanceField = nullptr;
    Scena::TextField* m_nicknameField = nullptr;
    Scena::DrawNode* m_networkInfoCard = nullptr;
    Scena::DrawNode* m_nicknameBackground = nullptr;
    Scena::DrawNode* m_instanceBackground = nullptr;
    Scena::Label* m_networkInfoTitle = nullptr;
    ZUINetworkSettings* m_networkSettings = nullptr;
    ZUILobbyMessageLabel* m_messageLine = nullptr;

private:
    void SetupCoopQuickJoin();
    void SetupJoinCustomGame();
    void SetupRace();
    void SetupCustomGame();
    void SetupNetworkInfo();
    void SetupNicknameField();
    void SetupInstanceIDField();
    void SetupBackButton();
};
