#pragma once

#include "app/services/LeaderboardRecords.h"
#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"
#include "frontend/screens/arcade/ZUIRotateButtonProperties.h"
#include "ui/layout/Layoutable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ZUICoreButton;
class ZUILeaderboard;
class ZUIRotateButtonMenu;
namespace Scena {
class CheckBox;
class DrawNode;
class Label;
} // namespace Scena

// The main menu's arcade page: the carousel of the ten modes on the left, the leaderboard pane
// on the right with the shown mode's page around the player (friends only when ticked), the
// rocking "Fetching scores..." while a page is on its way, and the back button in the top
// right corner. Picking a mode asks the platform leaderboard for its page; pressing the picked
// mode again replaces the running scene by its play scene through a 1 s fade. Design units,
// centred on its position. The check box and the carousel's pick are stored in the settings,
// written when the panel leaves. Main thread only.
class ZUIArcadePanel : public Scena::Node, public Layoutable {
public:
    // The page asked for: around the local player among all players, or among friends.
    static constexpr int32_t kAllPlayersPage = 1;
    static constexpr int32_t kFriendsPage = 4;
    static constexpr float kPlayFadeSeconds = 1.0f;

    static ZUIArcadePanel* create();
    ZUIArcadePanel() = default;
    ~ZUIArcadePanel() override;
    bool init() override;
    const char* getTypeName() const override { return "ZUIArcadePanel"; }
    void onExit() override;
    void Layout() override;

    void SetBackCallback(const std::function<void()>& callback);
    void RequestLeaderboard(const std::string& name);

    void SetupBackground();
    void CreateLeaderboard();
    void SetupRotateButtonProperties();
    void SetupRotateMenu();
    void SetupSocialOnlyCheckbox();
    void SetupBackButton();

    ZUIRotateButtonMenu* GetRotateMenu() const { return m_rotateMenu; }
    ZUICoreButton* GetBackButton() const { return m_backButton; }
    Scena::Label* GetTitle() const { return m_title; }
    ZUILeaderboard* GetLeaderboard() const { return m_leaderboard; }
    Scena::Label* GetWaitingText() const { return m_waitingText; }
    Scena::Label* GetFriendsCaption() const { return m_friendsCaption; }
    Scena::CheckBox* GetFriendsCheckBox() const { return m_friendsCheckBox; }
    Scena::DrawNode* GetBackground() const { return m_background; }
    const std::vector<ZUIRotateButtonProperties>& GetModeItems() const { return m_modeItems; }
    const std::string& GetRequestedLeaderboard() const { return m_requestedLeaderboard; }
    int32_t GetWantedPageKind() const { return m_wantedPageKind; }
    int32_t GetLastRequestedPageKind() const { return m_lastRequestedPageKind; }

private:
    void OnPage(const ThirdParty::LeaderboardElement& page);
    void OnFriendsOnly(bool selected);
    void Play(std::size_t mode);

    ZUIRotateButtonMenu* m_rotateMenu = nullptr;
    ZUICoreButton* m_backButton = nullptr;
    Scena::Label* m_title = nullptr;
    ZUILeaderboard* m_leaderboard = nullptr;
    Scena::Label* m_waitingText = nullptr;
    Scena::Label* m_friendsCaption = nullptr;
    Scena::CheckBox* m_friendsCheckBox = nullptr;
    std::vector<ZUIRotateButtonProperties> m_modeItems;
    std::string m_requestedLeaderboard;
    Scena::DrawNode* m_background = nullptr;
    Scena::Size m_visibleSize;
    Scena::Size m_halfSize;
    int32_t m_wantedPageKind = kAllPlayersPage;
    int32_t m_lastRequestedPageKind = kAllPlayersPage;
    // What the leaderboard's page callback reaches the panel through; it dies with the panel,
    // so a page arriving later finds nothing.
    std::shared_ptr<ZUIArcadePanel*> m_handle = std::make_shared<ZUIArcadePanel*>(this);
};
