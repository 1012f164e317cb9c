#include "frontend/screens/road/ScreenRegistry.h"

#include "frontend/screens/elevator/ZUIElevatorPanel.h"
#include "frontend/screens/elevator/ZUIElevatorSideBar.h"
#include "frontend/screens/elevator/ZUISinglePlayerScene.h"
#include "frontend/screens/mainmenu/ZUIMainMenuLayer.h"
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"
#include "frontend/screens/road/ZUISceneCreator.h"
#include "frontend/screens/road/ZUIStandInPanel.h"
#include "frontend/screens/road/ZUIStandInScene.h"
#include "frontend/screens/story/ZUIStoryPanelEx.h"
#include "ui/buttons/ZUICoreButton.h"

namespace {

using Screen = ZUIMainMenuLayer::Screen;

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

ZUICoreButton* BackOf(const ZUIStandInPanel* panel) {
    return panel != nullptr ? panel->GetBackButton() : nullptr;
}

ZUICoreButton* StandInBack(Scena::Scene& scene) {
    auto* standIn = dynamic_cast<ZUIStandInScene*>(&scene);
    return standIn != nullptr ? BackOf(standIn->GetPanel()) : nullptr;
}

ZUICoreButton* ElevatorHome(Scena::Scene& scene) {
    auto* elevator = dynamic_cast<ZUISinglePlayerScene*>(&scene);
    ZUIElevatorPanel* panel = elevator != nullptr ? elevator->GetElevatorPanel() : nullptr;
    return panel != nullptr ? panel->GetSideBar()->GetHomeButton() : nullptr;
}

std::vector<RoadScreen> BuildRoadScreens() {
    return {
        {"story panel", ZUISceneCreator::CreateStoryScene,
         [](Scena::Scene& scene) {
             ZUIMainMenuLayer* layer = LayerOf(scene);
             ZUIStoryPanelEx* panel = layer != nullptr ? layer->GetStoryPanel() : nullptr;
             return panel != nullptr ? panel->GetBackButton() : nullptr;
         },
         "ZUIMainMenuScene:MainMenu"},
        {"multiplayer panel", ZUISceneCreator::CreateMultiplayerMenuScene,
         [](Scena::Scene& scene) {
             ZUIMainMenuLayer* layer = LayerOf(scene);
             return layer != nullptr ? BackOf(layer->GetMultiplayerPanel()) : nullptr;
         },
         "ZUIMainMenuScene:MainMenu"},
        {"arcade panel", ZUISceneCreator::CreateArcadeScene,
         [](Scena::Scene& scene) {
             ZUIMainMenuLayer* layer = LayerOf(scene);
             return layer != nullptr ? BackOf(layer->GetArcadePanel()) : nullptr;
         },
         "ZUIMainMenuScene:MainMenu"},
        {"settings menu",
         []() -> Scena::Scene* {
             ZUIMainMenuScene* scene = ZUIMainMenuScene::create(ZUIMainMenuScene::Menu);
             if (scene != nullptr) {
                 scene->GetLayer()->GetSettingsButton()->GetCallback()();
             }
             return scene;
         },
         [](Scena::Scene& scene) {
             ZUIMainMenuLayer* layer = LayerOf(scene);
             return layer != nullptr ? BackOf(layer->GetSettingsPanel()) : nullptr;
         },
         "ZUIMainMenuScene:MainMenu"},
        {"level select", ZUISceneCreator::CreateSinglePlayerScene, ElevatorHome,
         "ZUIMainMenuScene:Story"},
        {"credits", ZUISceneCreator::CreateCreditsScene, StandInBack, "ZUIMainMenuScene:MainMenu"},
    };
}

} // namespace

const std::vector<RoadScreen>& RoadScreens() {
    static const std::vector<RoadScreen> screens = BuildRoadScreens();
    return screens;
}

std::string DescribeScreen(const Scena::Scene& scene) {
    if (const auto* menu = dynamic_cast<const ZUIMainMenuScene*>(&scene)) {
        return std::string("ZUIMainMenuScene:") + NameOf(menu->GetLayer()->GetScreen());
    }
    if (const auto* standIn = dynamic_cast<const ZUIStandInScene*>(&scene)) {
        return "ZUIStandInScene:" + standIn->GetPanel()->GetName();
    }
    return scene.getTypeName();
}
