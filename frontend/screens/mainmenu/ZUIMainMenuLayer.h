#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"
#include "ui/layout/Layoutable.h"

#include <cstdint>
#include <functional>

class DrawNodeEx;
class ZUIArcadePanel;
class ZUICoreButton;
class ZUIMainMenu;
class ZUIMainMenuFlyers;
class ZUIMainMenuSplash;
class ZUISettingsMenu;
class ZUIMultiplayerPanelEx;
class ZUIStoryPanelEx;
namespace Scena {
class Label;
class LayerColor;
} // namespace Scena

// The one node of the main-menu scene, at scale 0.4 with its origin at the screen's centre:
// five screens on one sliding container (the title splash above the main menu, the story
// panel left of it, the multiplayer panel right of it, the arcade panel below it), a big
// circle and a background that change colour per screen, flyers in front of and behind the
// circle, the exit, credits and settings buttons in the main menu's top-right corner and
// the menu music. Design units; W x H is the visible size over 0.4. Main thread only.
class ZUIMainMenuLayer : public Scena::Node, public Layoutable {
public:
    enum class Screen : uint8_t { Splash, MainMenu, Story, Multiplayer, Arcade };

    static constexpr const char* kVersion = "v1.2.0.6";
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kTintSeconds = 0.6f;
    // The splash's exit: a pause, then the slide up to the main menu.
    static constexpr float kSplashPauseSeconds = 0.5f;
    static constexpr float kSplashCircleSeconds = 0.9f;
    // A panel sent back removes itself once it has slid away.
    static constexpr float kPanelRemovalSeconds = 0.4f;
    static constexpr float kMainMenuY = -125.0f;
    static constexpr const char* kMenuMusic = "sound/music/main_menu.mp3";
    static constexpr const char* kMenuMusicLoop = "sound/music/main_menu_loop.mp3";

    static ZUIMainMenuLayer* create();
    ~ZUIMainMenuLayer() override;
    bool init() override;
    const char* getTypeName() const override { return "ZUIMainMenuLayer"; }
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void Layout() override;

    void ShowSplash();
    void ShowMainMenu();
    void ShowSinglePlayer();
    void ShowMultiplayer();
    void ShowArcade();
    void PlaySplash();
    void PlayMainMenu();
    void PlaySinglePlayer();
    void PlayMultiplayer();
    void PlayArcade();
    void CreateSplash();
    void CreateSinglePlayer();
    void CreateMultiplayer();
    void CreateArcade();
    void SetupMainMenu();

    // The screen shown last, or being slid to.
    Screen GetScreen() const { return m_screen; }
    // Where the container rests to show the screen, and its circle and background colours.
    Scena::Vec2 ContainerPositionOf(Screen screen) const;
    static Scena::Color3B CircleColorOf(Screen screen);
    static Scena::Color3B BackgroundColorOf(Screen screen);

    Scena::Node* GetContainer() const { return m_container; }
    ZUIMainMenu* GetMainMenu() const { return m_mainMenu; }
    ZUISettingsMenu* GetSettingsPanel() const { return m_settingsPanel; }
    ZUICoreButton* GetExitButton() const { return m_exitButton; }
    ZUICoreButton* GetCreditsButton() const { return m_creditsButton; }
    ZUICoreButton* GetSettingsButton() const { return m_settingsButton; }
    DrawNodeEx* GetCircle() const { return m_circle; }
    const Scena::Vec2& GetCircleSplashPosition() const { return m_circleSplashPosition; }
    const Scena::Vec2& GetCircleMenuPosition() const { return m_circleMenuPosition; }
    ZUIMainMenuFlyers* GetFrontFlyers() const { return m_frontFlyers; }
    ZUIMainMenuFlyers* GetBackFlyers() const { return m_backFlyers; }
    ZUIMainMenuSplash* GetSplash() const { return m_splash; }
    ZUIMultiplayerPanelEx* GetMultiplayerPanel() const { return m_multiplayerPanel; }
    ZUIArcadePanel* GetArcadePanel() const { return m_arcadePanel; }
    ZUIStoryPanelEx* GetStoryPanel() const { return m_storyPanel; }
    Scena::LayerColor* GetBackground() const { return m_background; }
    int32_t GetMusicId() const { return m_musicId; }
    Scena::Label* GetVersionLabel() const { return m_versionLabel; }
    float GetButtonSpacing() const { return m_buttonSpacing; }
    const Scena::Size& GetVisibleSize() const { return m_visibleSize; }

private:
    void AddSplashListeners();
    void PlayFlyers();
    // The panel screens' instant and animated changes.
    void ShowPanelScreen(Screen screen);
    void PlayScreen(Screen screen);
    // Puts a panel where its screen shows it and makes its back slide to the main menu, the
    // panel removing itself once the slide is over and the slot cleared at once.
    template <typename Panel>
    void AddPanel(Panel*& slot, Panel& panel, Screen screen,
                  std::function<void()> beforeSlide = {});
    void OpenSettings();
    void CloseSettings();
    Scena::Vec2 SettingsBackButtonPosition() const;

    Scena::Node* m_container = nullptr;
    ZUIMainMenu* m_mainMenu = nullptr;
    ZUISettingsMenu* m_settingsPanel = nullptr;
    ZUICoreButton* m_exitButton = nullptr;
    ZUICoreButton* m_creditsButton = nullptr;
    ZUICoreButton* m_settingsButton = nullptr;
    Scena::Vec2 m_circleSplashPosition;
    Scena::Vec2 m_circleMenuPosition;
    DrawNodeEx* m_circle = nullptr;
    ZUIMainMenuFlyers* m_frontFlyers = nullptr;
    ZUIMainMenuFlyers* m_backFlyers = nullptr;
    ZUIMainMenuSplash* m_splash = nullptr;
    ZUIMultiplayerPanelEx* m_multiplayerPanel = nullptr;
    ZUIArcadePanel* m_arcadePanel = nullptr;
    ZUIStoryPanelEx* m_storyPanel = nullptr;
    Scena::LayerColor* m_background = nullptr;
    int32_t m_musicId = -1;
    Scena::Label* m_versionLabel = nullptr;
    float m_buttonSpacing = 50.0f;
    Scena::Size m_visibleSize;
    Scena::Size m_halfSize;
    Screen m_screen = Screen::MainMenu;
};
