#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"
#include "ui/layout/Layoutable.h"

#include <array>
#include <cstdint>
#include <functional>

class ZUICoreButton;
class ZUIElevatorToggleButton;
namespace Scena {
class DrawNode;
class Label;
class Sprite;
} // namespace Scena
namespace Zaro {
class LevelProgressionManager;
} // namespace Zaro
namespace ZaroLobby {
class GameSession;
} // namespace ZaroLobby

// The level select's slanted left bar: the floor number and the home button, and, by kind,
// the three challenge-mode switches (single player, modes unlocked: the full form, 820 wide),
// three locked placeholders with a hint shown under the mouse (modes locked: the collapsed
// form) or the shared session's number, password and participant count (the session form).
// Laid out for the screen in 2560 x 1440 units. Main thread only.
class ZUIElevatorSideBar : public Scena::Node, public Layoutable {
public:
    enum class Type : uint8_t { SinglePlayer = 0, Session = 1 };
    enum class Form : uint8_t { None, Full, Collapsed, Session };

    static constexpr float kFullWidth = 820.0f;
    static constexpr float kNarrowWidth = 450.0f;
    static constexpr float kChimeDelay = 0.3f;
    // The panels' limit on a password's length.
    static constexpr std::size_t kPasswordShown = 16;
    static const Scena::Rect kHintArea;

    static ZUIElevatorSideBar* create(Zaro::LevelProgressionManager& progression, Type type);
    ~ZUIElevatorSideBar() override;
    using Scena::Node::init;
    bool init(Zaro::LevelProgressionManager& progression, Type type);
    const char* getTypeName() const override { return "ZUIElevatorSideBar"; }
    void onExit() override;
    void Layout() override;

    void SetFloorNumber(int floor);
    void SetFloorNumberWithAnimation(int floor);
    void SetSessionInfo(const ZaroLobby::GameSession& session);
    void SetHomeButtonCallback(std::function<void()> callback);
    void SetLimitedLivesToggleCallback(std::function<void()> callback);
    static void PreloadAudio();
    void OnMouseMove(const Scena::Vec2& location);
    bool OnTouchBegan(const Scena::Vec2& location);
    void ToggleUnlockTextVisibility();

    Form GetForm() const { return m_form; }
    int GetDisplayedFloor() const { return m_displayedFloor; }
    Scena::Label* GetFloorLabel() const { return m_floorLabel; }
    ZUICoreButton* GetHomeButton() const { return m_homeButton; }
    ZUIElevatorToggleButton* GetTimerToggle() const { return m_timerToggle; }
    ZUIElevatorToggleButton* GetTimeAttackToggle() const { return m_timeAttackToggle; }
    ZUIElevatorToggleButton* GetLimitedLivesToggle() const { return m_limitedLivesToggle; }
    Scena::Label* GetHint() const { return m_hint; }
    Scena::Label* GetNumberValue() const { return m_numberValue; }
    Scena::Label* GetPasswordTitle() const { return m_passwordTitle; }
    Scena::Label* GetPasswordValue() const { return m_passwordValue; }
    Scena::Label* GetParticipantValue() const { return m_participantValue; }

private:
    bool BuildCommon();
    bool BuildFull();
    bool BuildCollapsed();
    bool BuildSession();
    ZUIElevatorToggleButton* AddToggle(int row, uint8_t keeper);
    void DrawSessionStripes(Scena::DrawNode& node, float scale);

    Zaro::LevelProgressionManager* m_progression = nullptr;
    Type m_type = Type::SinglePlayer;
    Form m_form = Form::None;
    Scena::DrawNode* m_barShape = nullptr;
    Scena::Sprite* m_numberBackground = nullptr;
    Scena::Label* m_floorLabel = nullptr;
    int m_displayedFloor = 0;
    ZUICoreButton* m_homeButton = nullptr;
    ZUIElevatorToggleButton* m_timerToggle = nullptr;
    ZUIElevatorToggleButton* m_timeAttackToggle = nullptr;
    ZUIElevatorToggleButton* m_limitedLivesToggle = nullptr;
    std::function<void()> m_limitedLivesCallback;
    Scena::DrawNode* m_lockedShape = nullptr;
    std::array<Scena::Sprite*, 3> m_slotShadows{};
    std::array<Scena::Sprite*, 3> m_slotCircles{};
    std::array<Scena::Sprite*, 3> m_slotLocks{};
    Scena::Label* m_hint = nullptr;
    Scena::Label* m_numberTitle = nullptr;
    Scena::Label* m_passwordTitle = nullptr;
    Scena::Label* m_participantTitle = nullptr;
    Scena::Label* m_numberValue = nullptr;
    Scena::Label* m_passwordValue = nullptr;
    Scena::Label* m_participantValue = nullptr;
};
