/*
 * Holds the table of the road's screens and the small functions that find a screen's back button
 * in a given scene. A finder casts the scene to its concrete type and walks down to the panel,
 * giving null when the scene is of another type or the panel is absent. The back target of a row
 * is text in the form that DescribeScreen yields, so the names in NameOf and those in the table
 * have to change together.
 */
#include "frontend/screens/road/ScreenRegistry.h"

#include "frontend/screens/arcade/ZUIArcadePanel.h"
#include "frontend/screens/credits/ZUICreditsScene.h"
#include "frontend/screens/elevator/ZUIElevatorPanel.h"
#include "frontend/screens/elevator/ZUIElevatorSideBar.h"
#include "frontend/screens/elevator/ZUISinglePlayerScene.h"
#include "frontend/screens/mainmenu/ZUIMainMenuLayer.h"
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"
#include "frontend/screens/online/ZUIMultiplayerPanelEx.h"
#include "frontend/screens/road/ZUISceneCreator.h"
#include "frontend/screens/story/ZUIStoryPanelEx.h"
#include "frontend/settings/ZUISettingsMenu.h"
#include "ui/buttons/ZUICoreButton.h"

namespace {

using Screen = ZUIMainMenuLayer::Screen;

// These names end up in strings such as "ZUIMainMenuScene:Story", which the table spells out by
// hand. The question mark is reached only by a value that matches no case.
const char* NameOf(Screen screen) {
    switch (screen) {
    case Screen::Splash:
        return "Splash";
    case Screen::MainMenu:
        return "MainMenu";
    case Screen::Story:
        return "Story";
    case Screen::Multiplayer:
        return "Multiplayer";
    case Screen::Arcade:
        return "Arcade";
    }
    return "?";
}

ZUIMainMenuLayer* LayerOf(Scena::Scene& scene) {
    auto* menu = dynamic_cast<ZUIMainMenuScene*>(&scene);
    return menu != nullptr ? menu->GetLayer() : nullptr;
}

// A stand-in or a built panel.
template <typename Panel> ZUICoreButton* BackOf(const Panel* panel) {
    return panel != nullptr ? panel->GetBackButton() : nullptr;
}

// The back button of a panel of the main-menu scene.
template <typename Panel>
std::function<ZUICoreButton*(Scena::Scene&)> PanelBack(Panel* (ZUIMainMenuLayer::*panel)() const) {
    // Captures just the member pointer, not a layer, so the panel is looked up afresh on each call
    // in whichever scene is passed. For the story row that means scene, layer, GetStoryPanel,
    // GetBackButton, with null if a step before the button gives nothing.
    return [panel](Scena::Scene& scene) {
        ZUIMainMenuLayer* layer = LayerOf(scene);
        return layer != nullptr ? BackOf((layer->*panel)()) : nullptr;
    };
}

ZUICoreButton* SettingsBack(Scena::Scene& scene) {
    ZUIMainMenuLayer* layer = LayerOf(scene);
    ZUISettingsMenu* settings = layer != nullptr ? layer->GetSettingsPanel() : nullptr;
    return settings != nullptr ? settings->GetBackButton() : nullptr;
}

ZUICoreButton* CreditsBack(Scena::Scene& scene) {
    auto* credits = dynamic_cast<ZUICreditsScene*>(&scene);
    return credits != nullptr ? credits->GetBackButton() : nullptr;
}

ZUICoreButton* ElevatorHome(Scena::Scene& scene) {
    auto* elevator = dynamic_cast<ZUISinglePlayerScene*>(&scene);
    ZUIElevatorPanel* panel = elevator != nullptr ? elevator->GetElevatorPanel() : nullptr;
    // Relies on the side bar existing whenever the panel does; only the scene cast and the panel
    // are tested.
    return panel != nullptr ? panel->GetSideBar()->GetHomeButton() : nullptr;
}

Scena::Scene* MainMenuWithSettingsOpen() {
    ZUIMainMenuScene* scene = ZUIMainMenuScene::create(ZUIMainMenuScene::Menu);
    if (scene != nullptr) {
        // Runs the settings button's own callback, so the menu opens by the same path as a press.
        // The button must therefore have its callback by the time create returns.
        scene->GetLayer()->GetSettingsButton()->GetCallback()();
    }
    return scene;
}

std::vector<RoadScreen> BuildRoadScreens() {
    const std::string mainMenu = "ZUIMainMenuScene:MainMenu";
    // Five rows lead back to the plain main menu. The level select is the exception: its home
    // button leads to the story panel, which is itself a screen of the main-menu scene.
    return {
        {"story panel", ZUISceneCreator::CreateStoryScene,
         PanelBack(&ZUIMainMenuLayer::GetStoryPanel), mainMenu},
        {"multiplayer panel", ZUISceneCreator::CreateMultiplayerMenuScene,
         PanelBack(&ZUIMainMenuLayer::GetMultiplayerPanel), mainMenu},
        {"arcade panel", ZUISceneCreator::CreateArcadeScene,
         PanelBack(&ZUIMainMenuLayer::GetArcadePanel), mainMenu},
        {"settings menu", MainMenuWithSettingsOpen, SettingsBack, mainMenu},
        {"level select", ZUISceneCreator::CreateSinglePlayerScene, ElevatorHome,
         "ZUIMainMenuScene:Story"},
        {"credits", ZUISceneCreator::CreateCreditsScene, CreditsBack, mainMenu},
    };
}

} // namespace

const std::vector<RoadScreen>& RoadScreens() {
    // The const table lives until the process shuts down and its rows do not move, so callers may
    // keep the reference.
    static const std::vector<RoadScreen> screens = BuildRoadScreens();
    return screens;
}

std::string DescribeScreen(const Scena::Scene& scene) {
    // The main menu's panels are states of one scene, so the type name alone could not tell the
    // story panel from the arcade panel; the layer's screen is appended for that.
    if (const auto* menu = dynamic_cast<const ZUIMainMenuScene*>(&scene)) {
        return std::string("ZUIMainMenuScene:") + NameOf(menu->GetLayer()->GetScreen());
    }
    return scene.getTypeName();
}
