/*
 * Builds the menu's node tree and moves between its screens by sliding one container instead of
 * swapping scenes. Button callbacks lead to the Play methods, which create a missing panel, set
 * m_screen and start the slide and the tints; the Show methods reach a screen without animation. A
 * table gives each screen its container offset and colours, scaled by the m_visibleSize that
 * Layout refreshes. Member pointers to the splash, menu and panels are cleared when those nodes
 * are on their way out, and a null pointer is what allows a new one to be built.
 */
#include "frontend/screens/mainmenu/ZUIMainMenuLayer.h"

#include "app/AudioEngineEx.h"
#include "app/GameApplication.h"
#include "app/SceneHop.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Scene.h"
#include "frontend/screens/arcade/ZUIArcadePanel.h"
#include "frontend/screens/arcade/ZUIRotateButtonMenu.h"
#include "frontend/screens/mainmenu/ZUIMainMenu.h"
#include "frontend/screens/mainmenu/ZUIMainMenuFlyers.h"
#include "frontend/screens/mainmenu/ZUIMainMenuSplash.h"
#include "frontend/screens/online/ZUIMultiplayerPanelEx.h"
#include "frontend/screens/road/ZUISceneCreator.h"
#include "frontend/screens/story/ZUIStoryPanelEx.h"
#include "frontend/settings/ZUISettingsMenu.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUICoreButtonProperties.h"
#include "ui/layout/RLM.h"
#include "ui/widgets/DrawNodeEx.h"

#include <array>

namespace {

using Screen = ZUIMainMenuLayer::Screen;

// How each screen looks: where the container rests (in visible widths and heights), where
// its panel sits in the container (the same units), the circle's and the background's
// colours, and the name of the panel.
struct ScreenLook {
    Screen screen;
    Scena::Vec2 container;
    Scena::Vec2 panelSpot;
    Scena::Color3B circle;
    Scena::Color3B background;
};

constexpr Scena::Color3B kMenuCircle{251, 224, 197};
constexpr Scena::Color3B kMenuBackground{241, 198, 153};

// The rows must stay in the order of the Screen enum, because LookOf uses the enum value as the
// index. For the three panel screens the container and panel offsets cancel out: Story has 1 and
// -1, so its panel lands in the centre of the view when the container has moved one width to the
// right.
const std::array<ScreenLook, 5> g_screenLooks{{
    {Screen::Splash, {0.0f, -1.0f}, {0.0f, 0.0f}, kMenuCircle, kMenuBackground},
    {Screen::MainMenu, {0.0f, 0.0f}, {0.0f, 0.0f}, kMenuCircle, kMenuBackground},
    {Screen::Story, {1.0f, 0.0f}, {-1.0f, 0.0f}, {155, 219, 235}, {0, 170, 212}},
    {Screen::Multiplayer, {-1.0f, 0.0f}, {1.0f, 0.0f}, {238, 198, 199}, {193, 104, 162}},
    {Screen::Arcade, {0.0f, 1.0f}, {0.0f, -1.0f}, {192, 236, 187}, {125, 188, 95}},
}};

const ScreenLook& LookOf(Screen screen) {
    return g_screenLooks[static_cast<std::size_t>(screen)];
}

const char* const kFont = "fonts/riffic.ttf";
constexpr float kVersionSize = 36.0f;
constexpr int kVersionZOrder = 10;
constexpr Scena::Color4B kTextColor{51, 51, 51, 255};
constexpr unsigned kCircleSegments = 100;
const Scena::Vec2 kShadowOffset{30.0f, -20.0f};
constexpr float kShadowAlpha = 50.0f / 255.0f;
constexpr float kEaseRate = 3.0f;
constexpr float kMusicVolume = 0.4f;
constexpr SceneHop kCreditsHop{SceneHop::Kind::Fade, 1.0f};

Scena::Vec2 Scaled(const Scena::Vec2& units, const Scena::Size& size) {
    return {units.x * size.width, units.y * size.height};
}

} // namespace

ZUIMainMenuLayer* ZUIMainMenuLayer::create() {
    return Scena::createObject<ZUIMainMenuLayer>();
}

// Covers a layer that is destroyed without a transition out, where onExitTransitionDidStart has
// not taken it off the list.
ZUIMainMenuLayer::~ZUIMainMenuLayer() {
    RLM::RemoveLayoutable(this);
}

bool ZUIMainMenuLayer::init() {
    if (!Node::init()) {
        return false;
    }
    RLM::AddLayoutable(this);
    m_visibleSize = RLM::GetScaledVisibleSize(RLM::GetAssetScale());
    m_halfSize = {m_visibleSize.width / 2.0f, m_visibleSize.height / 2.0f};

    // The nodes are all created before the tree is put together, so one test covers them and a
    // failed creation returns before anything has been added.
    m_background =
        Scena::LayerColor::create({255, 255, 255, 255}, m_visibleSize.width, m_visibleSize.height);
    m_versionLabel = Scena::Label::createWithTTF(kVersion, kFont, kVersionSize);
    m_backFlyers = ZUIMainMenuFlyers::create();
    m_circle = DrawNodeEx::create(2.0f);
    Scena::DrawNode* shadow = Scena::DrawNode::create();
    m_frontFlyers = ZUIMainMenuFlyers::create();
    m_container = Scena::Node::create();
    const ZUICoreButtonProperties& style = g_coreButtons.at(ZUICoreButtonType::Standard);
    m_exitButton = ZUICoreButton::create(style, "icon_exit.png");
    m_creditsButton = ZUICoreButton::create(style, "icon_credits.png");
    m_settingsButton = ZUICoreButton::create(style, "icon_settings.png");
    if (m_background == nullptr || m_versionLabel == nullptr || m_backFlyers == nullptr ||
        m_circle == nullptr || shadow == nullptr || m_frontFlyers == nullptr ||
        m_container == nullptr || m_exitButton == nullptr || m_creditsButton == nullptr ||
        m_settingsButton == nullptr) {
        return false;
    }

    m_background->setColor(kMenuBackground);
    addChild(m_background);
    m_versionLabel->setTextColor(kTextColor);
    addChild(m_versionLabel, kVersionZOrder);
    addChild(m_backFlyers);

    // The radius is half the visible width, for example 1280 for a width of 2560. The circle is
    // drawn in white so that its colour can come from setColor here and from the tint actions
    // later.
    m_circle->drawSolidCircle({0.0f, 0.0f}, m_halfSize.width, 0.0f, kCircleSegments,
                              {1.0f, 1.0f, 1.0f, 1.0f});
    m_circle->setColor(kMenuCircle);
    shadow->drawSolidCircle({0.0f, 0.0f}, m_halfSize.width, 0.0f, kCircleSegments,
                            {0.0f, 0.0f, 0.0f, kShadowAlpha});
    // As a child of the circle the shadow follows its moves; the order of -1 puts it behind.
    m_circle->addChild(shadow, -1);
    shadow->setPosition(kShadowOffset);
    addChild(m_circle);
    addChild(m_frontFlyers);
    addChild(m_container);

    m_container->addChild(m_exitButton);
    m_container->addChild(m_creditsButton);
    m_container->addChild(m_settingsButton);
    // Layout dereferences the background, label, flyers, circle and buttons without tests, so it
    // can run only after they exist.
    Layout();

    m_exitButton->SetCallback([] { GameApplication::RequestEnd(); });
    m_settingsButton->SetCallback([this] { OpenSettings(); });
    m_creditsButton->SetCallback(
        [] { ReplaceRunningScene(ZUISceneCreator::CreateCreditsScene(), kCreditsHop, "credits"); });
    return true;
}

// The node's origin is the centre of the view, so the lower-left corner is at (-halfW, -halfH).
// The menu and the settings panel come and go and are tested for null; the other nodes live from
// init onwards.
void ZUIMainMenuLayer::Layout() {
    m_visibleSize = RLM::GetStandardScaledVisibleSize();
    m_halfSize = {m_visibleSize.width / 2.0f, m_visibleSize.height / 2.0f};
    const float halfW = m_halfSize.width;
    const float halfH = m_halfSize.height;

    m_background->setContentSize(m_visibleSize);
    m_background->setPosition(-halfW, -halfH);
    const Scena::Size& label = m_versionLabel->getContentSize();
    m_versionLabel->setPosition(halfW - label.width / 2.0f - 10.0f,
                                label.height / 2.0f - halfH + 10.0f);
    // Flyers count from the lower-left corner of their field, so their nodes are shifted from the
    // centre to that corner.
    m_backFlyers->setPosition(-halfW, -halfH);
    m_frontFlyers->setPosition(-halfW, -halfH);

    // The splash spot is measured from the lower-left corner and the menu spot from the centre.
    // For a visible size of 2560 x 1440 the splash spot is (250 - 1280, 1400 - 720) = (-1030,
    // 680).
    m_circleSplashPosition = {250.0f - halfW, 1400.0f - halfH};
    m_circleMenuPosition = {100.0f, -768.0f};
    m_circle->setPosition(m_circleMenuPosition);
    if (m_mainMenu != nullptr) {
        m_mainMenu->setScale(RLM::GetStandardScaleRatio(1.0f));
    }

    // The row is built from right to left, each position derived from the one before, so the order
    // of these calls matters. With halfW 1280, spacing 50 and buttons 200 wide, the centres fall
    // at x = 1130, 880 and 630.
    const Scena::Size& exit = m_exitButton->getContentSize();
    m_exitButton->setPosition(halfW - m_buttonSpacing - exit.width / 2.0f,
                              halfH - m_buttonSpacing - exit.height / 2.0f);
    m_creditsButton->setPosition(m_exitButton->getPosition() -
                                 Scena::Vec2(exit.width + m_buttonSpacing, 0.0f));
    m_settingsButton->setPosition(
        m_creditsButton->getPosition() -
        Scena::Vec2(m_creditsButton->getContentSize().width + m_buttonSpacing, 0.0f));
    if (m_settingsPanel != nullptr) {
        m_settingsPanel->SetBackButtonPosition(SettingsBackButtonPosition());
    }
}

// Continues the button row one place to the left of the settings button, so Layout must have
// placed that button first.
Scena::Vec2 ZUIMainMenuLayer::SettingsBackButtonPosition() const {
    return m_settingsButton->getPosition() -
           Scena::Vec2(m_settingsButton->getContentSize().width + m_buttonSpacing, 0.0f);
}

// For a visible size of 2560 x 1440, Splash gives (0, -1440) and Story gives (2560, 0).
Scena::Vec2 ZUIMainMenuLayer::ContainerPositionOf(Screen screen) const {
    return Scaled(LookOf(screen).container, m_visibleSize);
}

Scena::Color3B ZUIMainMenuLayer::CircleColorOf(Screen screen) {
    return LookOf(screen).circle;
}

Scena::Color3B ZUIMainMenuLayer::BackgroundColorOf(Screen screen) {
    return LookOf(screen).background;
}

// Overwrites m_mainMenu without removing an earlier menu, so the pointer should be null on entry:
// ShowMainMenu tests it and OpenSettings clears it. If creation fails, the pointer stays as it
// was.
void ZUIMainMenuLayer::SetupMainMenu() {
    ZUIMainMenu* menu = ZUIMainMenu::create();
    if (menu == nullptr) {
        return;
    }
    m_mainMenu = menu;
    m_container->addChild(menu);
    menu->setPosition(0.0f, kMainMenuY);
    menu->SetStoryCallback([this] { PlaySinglePlayer(); });
    menu->SetArcadeCallback([this] { PlayArcade(); });
    menu->SetMultiplayerCallback([this] { PlayMultiplayer(); });
    menu->setScale(RLM::GetStandardScaleRatio(1.0f));
}

void ZUIMainMenuLayer::CreateSplash() {
    if (m_splash != nullptr) {
        return;
    }
    ZUIMainMenuSplash* splash = ZUIMainMenuSplash::create();
    if (splash == nullptr) {
        return;
    }
    const float scale = RLM::GetStandardScaleRatio(1.0f);
    splash->setScale(scale);
    float dy = 0.0f;
    // On a screen narrower than the design the splash is scaled down, and half of the height this
    // frees goes below it. With a scale of 0.75 and a height of 1440, dy is 0.25 * 1440 * 0.5 =
    // 180.
    if (RLM::GetScreenRatio() < RLM::GetScreenDesignRatio()) {
        dy = (1.0f - scale) * m_visibleSize.height * 0.5f;
    }
    // The splash is positioned by its left edge. On a wider screen that edge is half the scaled
    // design width from the centre, which keeps the picture centred; otherwise it is the edge of
    // the view.
    const float x = RLM::IsScreenWiderThanDesignRatio()
                        ? RLM::GetStandardScaleDesignResolution().width / 2.0f
                        : m_halfSize.width;
    // The container's y of halfH is the top edge of the main menu, which becomes the bottom edge
    // of the view once the container rests one height lower.
    splash->setPosition(-x, m_halfSize.height + dy);
    m_container->addChild(splash);
    m_splash = splash;
    // Layout leaves the circle at its menu spot, so it has to be moved after the last Layout that
    // precedes the splash.
    m_circle->setPosition(m_circleSplashPosition);
}

// Jumps to the splash without a slide. The listeners are added even when no splash could be made;
// a press then just starts the flyers.
void ZUIMainMenuLayer::ShowSplash() {
    CreateSplash();
    if (m_splash != nullptr) {
        m_splash->PlayOpening();
    }
    m_screen = Screen::Splash;
    m_container->setPosition(ContainerPositionOf(Screen::Splash));
    AddSplashListeners();
}

void ZUIMainMenuLayer::AddSplashListeners() {
    Scena::EventDispatcher& dispatcher = getEventDispatcher();
    auto* touch = Scena::EventListenerTouchOneByOne::create();
    auto* keyboard = Scena::EventListenerKeyboard::create();
    if (touch == nullptr || keyboard == nullptr) {
        return;
    }
    // Returning true claims the touch, without which onTouchEnded would not be called for it.
    touch->onTouchBegan = [](Scena::Touch*) { return true; };
    // Each listener removes itself and leaves the other in place, so PlaySplash can run once for a
    // touch and once for a key. The removal comes last, so no captured value is read after it.
    touch->onTouchEnded = [this, touch, &dispatcher](Scena::Touch*) {
        PlaySplash();
        dispatcher.removeEventListener(touch);
    };
    keyboard->onKeyPressed = [this, keyboard, &dispatcher](Scena::KeyCode) {
        PlaySplash();
        dispatcher.removeEventListener(keyboard);
    };
    dispatcher.addEventListenerWithSceneGraphPriority(touch, this);
    dispatcher.addEventListenerWithSceneGraphPriority(keyboard, this);
}

// The first call leaves the splash for the menu; later calls find m_splash null and do no more
// than restart the flyers' wait. The menu is built before the slide so that it is already in the
// container when it comes into view.
void ZUIMainMenuLayer::PlaySplash() {
    if (m_splash != nullptr) {
        SetupMainMenu();
        m_splash->PlayPressed();
        m_container->stopAllActions();
        // The splash is removed after 0.5 s of pause and 0.4 s of slide, at 0.9 s, which is also
        // when the circle reaches its menu spot. TargetedAction is needed because the sequence
        // runs on the container while the node to remove is the splash.
        m_container->runAction(Scena::Sequence::create(
            {Scena::DelayTime::create(kSplashPauseSeconds),
             Scena::EaseOut::create(
                 Scena::MoveTo::create(kSlideSeconds, ContainerPositionOf(Screen::MainMenu)),
                 kEaseRate),
             Scena::TargetedAction::create(m_splash, Scena::RemoveSelf::create(true))}));
        m_circle->runAction(Scena::EaseInOut::create(
            Scena::MoveTo::create(kSplashCircleSeconds, m_circleMenuPosition), kEaseRate));
        // The node remains a child of the container until the sequence removes it; clearing the
        // pointer now makes a second press harmless to the exit under way.
        m_splash = nullptr;
        m_screen = Screen::MainMenu;
    }
    PlayFlyers();
}

// The front layer waits 1 to 3 s between flyers and the back one 2 to 4 s, so the front is busier
// on average. Each screen change starts both waits again.
void ZUIMainMenuLayer::PlayFlyers() {
    m_frontFlyers->Play(1.0f, 3.0f);
    m_backFlyers->Play(2.0f, 4.0f);
}

// The container is not moved, so this relies on it already being at the origin, as it is in a new
// layer.
void ZUIMainMenuLayer::ShowMainMenu() {
    if (m_mainMenu == nullptr) {
        SetupMainMenu();
    }
    m_screen = Screen::MainMenu;
    PlayFlyers();
}

void ZUIMainMenuLayer::ShowSinglePlayer() {
    CreateSinglePlayer();
    ShowPanelScreen(Screen::Story);
}

void ZUIMainMenuLayer::ShowMultiplayer() {
    CreateMultiplayer();
    ShowPanelScreen(Screen::Multiplayer);
}

void ZUIMainMenuLayer::ShowArcade() {
    CreateArcade();
    ShowPanelScreen(Screen::Arcade);
}

// A slide still running would overwrite the position set here, so the container's actions are
// stopped first.
void ZUIMainMenuLayer::ShowPanelScreen(Screen screen) {
    m_screen = screen;
    m_container->stopAllActions();
    m_container->setPosition(ContainerPositionOf(screen));
    m_circle->setPosition(m_circleMenuPosition);
    m_circle->setColor(CircleColorOf(screen));
    m_background->setColor(BackgroundColorOf(screen));
    PlayFlyers();
}

void ZUIMainMenuLayer::PlayMainMenu() {
    PlayScreen(Screen::MainMenu);
}

void ZUIMainMenuLayer::PlaySinglePlayer() {
    CreateSinglePlayer();
    PlayScreen(Screen::Story);
}

void ZUIMainMenuLayer::PlayMultiplayer() {
    CreateMultiplayer();
    PlayScreen(Screen::Multiplayer);
}

void ZUIMainMenuLayer::PlayArcade() {
    CreateArcade();
    PlayScreen(Screen::Arcade);
}

// m_screen names the target from the start of the slide, not from its end. MoveTo begins at the
// container's current position, so a slide that interrupts another continues from where that one
// stopped.
void ZUIMainMenuLayer::PlayScreen(Screen screen) {
    m_screen = screen;
    m_container->stopAllActions();
    Scena::ActionInterval* slide =
        Scena::MoveTo::create(kSlideSeconds, ContainerPositionOf(screen));
    // The return to the menu starts at full speed and slows down; the way to a panel also starts
    // slowly.
    m_container->runAction(screen == Screen::MainMenu ? Scena::EaseOut::create(slide, kEaseRate)
                                                      : Scena::EaseInOut::create(slide, kEaseRate));
    const Scena::Color3B circle = CircleColorOf(screen);
    const Scena::Color3B background = BackgroundColorOf(screen);
    m_circle->runAction(Scena::EaseInOut::create(
        Scena::MoveTo::create(kSlideSeconds, m_circleMenuPosition), kEaseRate));
    // The tints take 0.6 s against 0.4 s for the slide, so the colours settle after the screen has
    // arrived.
    m_circle->runAction(Scena::EaseInOut::create(
        Scena::TintTo::create(kTintSeconds, circle.r, circle.g, circle.b), kEaseRate));
    m_background->runAction(Scena::EaseInOut::create(
        Scena::TintTo::create(kTintSeconds, background.r, background.g, background.b), kEaseRate));
    PlayFlyers();
}

// An existing panel is kept. Back clears the slot at once, so opening the screen again during the
// slide builds a new panel beside the one that is leaving.
void ZUIMainMenuLayer::CreateSinglePlayer() {
    if (m_storyPanel != nullptr) {
        return;
    }
    if (ZUIStoryPanelEx* panel = ZUIStoryPanelEx::create()) {
        AddPanel(m_storyPanel, *panel, Screen::Story);
    }
}

void ZUIMainMenuLayer::CreateMultiplayer() {
    if (m_multiplayerPanel != nullptr) {
        return;
    }
    ZUIMultiplayerPanelEx* panel = ZUIMultiplayerPanelEx::create();
    if (panel == nullptr) {
        return;
    }
    panel->setPosition(Scaled(LookOf(Screen::Multiplayer).panelSpot, m_visibleSize));
    m_container->addChild(panel);
    // The removal delay equals the 0.4 s slide, so the panel stays visible until it has left the
    // view. The slot is compared before it is cleared, because by then it may hold a newer panel.
    panel->SetBackCallback([this, panel] {
        PlayMainMenu();
        panel->runAction(Scena::Sequence::create(
            {Scena::DelayTime::create(kPanelRemovalSeconds), Scena::RemoveSelf::create(true)}));
        if (m_multiplayerPanel == panel) {
            m_multiplayerPanel = nullptr;
        }
    });
    m_multiplayerPanel = panel;
}

void ZUIMainMenuLayer::CreateArcade() {
    if (m_arcadePanel != nullptr) {
        return;
    }
    ZUIArcadePanel* panel = ZUIArcadePanel::create();
    if (panel == nullptr) {
        return;
    }
    // The carousel folds up before the slide starts.
    AddPanel(m_arcadePanel, *panel, Screen::Arcade, [panel] {
        if (ZUIRotateButtonMenu* carousel = panel->GetRotateMenu()) {
            carousel->Collapse();
        }
    });
}

// The callback keeps slot by reference and uses it long after this call returns, so slot must be a
// member of this layer and never a local variable. The panel is held by pointer and belongs to the
// container.
template <typename Panel>
void ZUIMainMenuLayer::AddPanel(Panel*& slot, Panel& panel, Screen screen,
                                std::function<void()> beforeSlide) {
    panel.setPosition(Scaled(LookOf(screen).panelSpot, m_visibleSize));
    m_container->addChild(&panel);
    Panel* added = &panel;
    panel.SetBackCallback([this, added, &slot, beforeSlide = std::move(beforeSlide)] {
        // The hook runs before PlayMainMenu, while the panel is still in place.
        if (beforeSlide) {
            beforeSlide();
        }
        PlayMainMenu();
        added->runAction(Scena::Sequence::create(
            {Scena::DelayTime::create(kPanelRemovalSeconds), Scena::RemoveSelf::create(true)}));
        // A second back press on a leaving panel must not clear the slot of its successor.
        if (slot == added) {
            slot = nullptr;
        }
    });
    slot = added;
}

// The menu is taken out of the container and not just hidden; CloseSettings builds a new one. The
// first test makes a second press of the button do nothing while the panel is open.
void ZUIMainMenuLayer::OpenSettings() {
    if (m_settingsPanel != nullptr) {
        return;
    }
    if (m_mainMenu != nullptr) {
        m_mainMenu->removeFromParentAndCleanup(true);
        m_mainMenu = nullptr;
    }
    auto* panel = Scena::createObject<ZUISettingsMenu>();
    if (panel == nullptr) {
        return;
    }
    m_settingsPanel = panel;
    panel->SetBackButtonPosition(SettingsBackButtonPosition());
    panel->SetBackCallback([this] { CloseSettings(); });
    m_container->addChild(panel);
}

void ZUIMainMenuLayer::CloseSettings() {
    ZUISettingsMenu* panel = m_settingsPanel;
    // The pointer is cleared before Layout runs below, so Layout does not position a panel that
    // has been removed.
    m_settingsPanel = nullptr;
    SetupMainMenu();
    if (panel != nullptr) {
        panel->removeFromParentAndCleanup(true);
    }
    Layout();
}

// The music waits until the transition is over, and whatever was playing is stopped first. The id
// is kept so that leaving can stop this music by itself.
void ZUIMainMenuLayer::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    AudioEngineEx& audio = AudioEngineEx::Get();
    audio.StopAllMusic();
    m_musicId = audio.PlayMusicChainLastLoop({kMenuMusic, kMenuMusicLoop}, kMusicVolume, 1.0f);
}

void ZUIMainMenuLayer::onExitTransitionDidStart() {
    Node::onExitTransitionDidStart();
    // An id of -1 means that the layer has not started any music, as when it leaves before its
    // entry transition finished.
    if (m_musicId != -1) {
        AudioEngineEx::Get().StopMusic(m_musicId);
    }
    RLM::RemoveLayoutable(this);
}
