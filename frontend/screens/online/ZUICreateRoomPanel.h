#pragma once

#include "engine/nodes/Node.h"
#include "frontend/screens/online/CustomGameMapMetaData.h"
#include "ui/layout/Layoutable.h"

#include <functional>
#include <vector>

class ScrollViewEx;
class ZUICoreButton;
class ZUILobbyMessageLabel;
class ZUISkewedRectButton;
namespace Scena {
class Button;
class DrawNode;
class Label;
class Sprite;
class TextField;
} // namespace Scena

// The look of the custom-game page: the scrolling column of map buttons, the chosen map's
// picture, title, mode and description in a framed box, the player count with its two arrow
// buttons, the password field, the "Create" button, the lobby status line and the back button.
// It keeps the chosen map (in "LAST_CUSTOM_GAME_MAP_INDEX") and the player count. Design units,
// laid out for a panel whose origin is the screen's lower-left corner. Leaving the scene writes
// the settings. Main thread only.
class ZUICreateRoomPanel : public Scena::Node, public Layoutable {
public:
    static constexpr int kStartPlayerCount = 4;
    static constexpr int kMostPlayers = 16;
    static constexpr int kPasswordLength = 16;

    ZUICreateRoomPanel() = default;
    ~ZUICreateRoomPanel() override;
    using Scena::Node::init;
    bool init() override;
    const char* getTypeName() const override { return "ZUICreateRoomPanel"; }
    void onExit() override;
    void Layout() override;

    void SetMap(const CustomGameMapMetaData& map);
    // What the map button of list entry `index` does: shows it and keeps it as the last map.
    void ChooseMap(std::size_t index);
    void SetBackCallback(const std::function<void()>& callback);
    // What the arrow buttons do.
    void LowerPlayerCount();
    void RaisePlayerCount();

    int GetPlayerCount() const { return m_playerCount; }
    ScrollViewEx* GetMapList() const { return m_mapList; }
    const std::vector<ZUISkewedRectButton*>& GetMapButtons() const { return m_mapButtons; }
    Scena::Label* GetPlayerCountLabel() const { return m_playerCountLabel; }
    Scena::Label* GetMapTitleLabel() const { return m_mapTitleLabel; }
    Scena::Label* GetModeLabel() const { return m_modeLabel; }
    Scena::Label* GetDescriptionLabel() const { return m_descriptionLabel; }
    Scena::Label* GetPanelTitle() const { return m_panelTitle; }
    ZUISkewedRectButton* GetCreateButton() const { return m_createButton; }
    ZUICoreButton* GetBackButton() const { return m_backButton; }
    Scena::Sprite* GetLargePicture() const { return m_largePicture; }
    // The picture file the large picture shows, under the thumbnail folder.
    const std::string& GetLargePicturePath() const { return m_largePicturePath; }
    Scena::Button* GetMinusButton() const { return m_minusButton; }
    Scena::Button* GetPlusButton() const { return m_plusButton; }
    Scena::TextField* GetPasswordField() const { return m_passwordField; }
    Scena::DrawNode* GetPasswordBackground() const { return m_passwordBackground; }
    ZUILobbyMessageLabel* GetMessageLabel() const { return m_messageLabel; }

    void SetupMapScrollView();
    void SetupMapDescription();
    void SetupMaxPlayer();
    void SetupCreateRoomButton();
    void SetupPasswordField();
    void SetupLobbyMessage();

protected:
    ScrollViewEx* m_mapList = nullptr;
    Scena::Label* m_playerCountLabel = nullptr;
    Scena::Label* m_mapTitleLabel = nullptr;
    Scena::Label* m_descriptionLabel = nullptr;
    Scena::Label* m_modeLabel = nullptr;
    ZUISkewedRectButton* m_createButton = nullptr;
    ZUICoreButton* m_backButton = nullptr;
    Scena::Sprite* m_largePicture = nullptr;
    int m_playerCount = kStartPlayerCount;
    Scena::DrawNode* m_descriptionBox = nullptr;
    Scena::Label* m_panelTitle = nullptr;
    Scena::Label* m_playerCountCaption = nullptr;
    Scena::Button* m_minusButton = nullptr;
    Scena::Button* m_plusButton = nullptr;
    Scena::DrawNode* m_passwordBackground = nullptr;
    Scena::TextField* m_passwordField = nullptr;
    ZUILobbyMessageLabel* m_messageLabel = nullptr;

private:
    void ShowPlayerCount();

    std::vector<ZUISkewedRectButton*> m_mapButtons;
    std::string m_largePicturePath;
};
