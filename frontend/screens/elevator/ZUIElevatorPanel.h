#pragma once

#include "engine/nodes/Node.h"
#include "frontend/screens/elevator/ZUIElevatorSideBar.h"
#include "ui/layout/Layoutable.h"

#include <functional>
#include <vector>

class ScrollViewEx;
class ZUIElevatorButtonsPanel;
namespace Zaro {
class LevelProgressionManager;
} // namespace Zaro
namespace ZaroLobby {
class GameSession;
} // namespace ZaroLobby

// The level select's whole control panel: the side bar on the left and, beside it, a
// vertical scroll view with the floor buttons, scrolled to the current floor. The one place
// the scenes set callbacks and pass session data through. Main thread only.
class ZUIElevatorPanel : public Scena::Node, public Layoutable {
public:
    static ZUIElevatorPanel* create(Zaro::LevelProgressionManager& progression,
                                    ZUIElevatorSideBar::Type type);
    ~ZUIElevatorPanel() override;
    using Scena::Node::init;
    bool init(Zaro::LevelProgressionManager& progression, ZUIElevatorSideBar::Type type);
    const char* getTypeName() const override { return "ZUIElevatorPanel"; }
    void onExit() override;
    void Layout() override;

    void SetLoadLevelCallback(const std::function<void(int)>& callback);
    void SetOnLoadLevelCallback(const std::function<void(int)>& callback);
    void SetIntermissionCallback(const std::function<void(int)>& callback);
    void SetIntermissionLevels(const std::vector<int>& floors);
    void SetHomeButtonCallback(std::function<void()> callback);
    void SetSessionInfo(const ZaroLobby::GameSession& session);

    ZUIElevatorButtonsPanel* GetButtonsPanel() const { return m_buttonsPanel; }
    ZUIElevatorSideBar* GetSideBar() const { return m_sideBar; }
    ScrollViewEx* GetScrollView() const { return m_scrollView; }

private:
    float ButtonsWidth() const;

    Zaro::LevelProgressionManager* m_progression = nullptr;
    ZUIElevatorSideBar::Type m_type = ZUIElevatorSideBar::Type::SinglePlayer;
    ZUIElevatorButtonsPanel* m_buttonsPanel = nullptr;
    ZUIElevatorSideBar* m_sideBar = nullptr;
    ScrollViewEx* m_scrollView = nullptr;
    std::function<void(int)> m_onLoadLevel;
};
