/*
 * Turns each destination of the front end into a newly built scene. The multiplayer, arcade and
 * story screens are the main-menu scene with a show method run on its layer, while the level
 * selects and the credits are scene classes of their own. CreatorRoad puts the same static
 * functions behind the SceneRoad interface, and InstallSceneRoad must run before anything can
 * reach them through g_sceneRoad.
 */
#include "frontend/screens/road/ZUISceneCreator.h"

#include "app/SceneRoad.h"
#include "frontend/screens/credits/ZUICreditsScene.h"
#include "frontend/screens/elevator/ZUISessionedSinglePlayerScene.h"
#include "frontend/screens/elevator/ZUISinglePlayerScene.h"
#include "frontend/screens/mainmenu/ZUIMainMenuLayer.h"
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"
#include "online/ConnectionHelpers.h"
#include "online/NetworkedZaroLobbyClient.h"

namespace {

using ShowPanel = void (ZUIMainMenuLayer::*)();

// Taking a member pointer lets one function serve all three panels. The show method runs on the
// new scene before it is returned, so the panel is chosen before the scene replaces another.
Scena::Scene* MainMenuShowing(ShowPanel show) {
    ZUIMainMenuScene* scene = ZUIMainMenuScene::create(ZUIMainMenuScene::Menu);
    if (scene == nullptr) {
        return nullptr;
    }
    (scene->GetLayer()->*show)();
    return scene;
}

// The road the play scenes take back to the screens.
class CreatorRoad final : public SceneRoad {
public:
    Scena::Scene* Create(Destination destination) override {
        switch (destination) {
        case Destination::MainMenu:
            return ZUISceneCreator::CreateMainMenuScene();
        case Destination::LevelSelect:
            return ZUISceneCreator::CreateSinglePlayerScene();
        case Destination::StoryPanel:
            return ZUISceneCreator::CreateStoryScene();
        case Destination::ArcadeMenu:
            return ZUISceneCreator::CreateArcadeScene();
        case Destination::MultiplayerMenu:
            return ZUISceneCreator::CreateMultiplayerMenuScene();
        case Destination::SessionedStory:
            return ZUISceneCreator::CreateSessionedSinglePlayerScene();
        case Destination::Credits:
            return ZUISceneCreator::CreateCreditsScene();
        }
        // Reached only by a value that matches no case; a listed destination can also give null,
        // when its scene could not be made.
        return nullptr;
    }
};

} // namespace

Scena::Scene* ZUISceneCreator::CreateMainMenuScene() {
    return ZUIMainMenuScene::create(ZUIMainMenuScene::Menu);
}

Scena::Scene* ZUISceneCreator::CreateMultiplayerMenuScene() {
    return MainMenuShowing(&ZUIMainMenuLayer::ShowMultiplayer);
}

Scena::Scene* ZUISceneCreator::CreateSinglePlayerScene() {
    return ZUISinglePlayerScene::create(ZUIElevatorSideBar::Type::SinglePlayer);
}

Scena::Scene* ZUISceneCreator::CreateArcadeScene() {
    return MainMenuShowing(&ZUIMainMenuLayer::ShowArcade);
}

Scena::Scene* ZUISceneCreator::CreateStoryScene() {
    // The layer's ShowSinglePlayer brings up the story panel; CreateSinglePlayerScene, despite the
    // like name, makes the level select.
    return MainMenuShowing(&ZUIMainMenuLayer::ShowSinglePlayer);
}

Scena::Scene* ZUISceneCreator::CreateSessionedSinglePlayerScene() {
    // The shared-session level select needs a connected lobby client.
    if (g_lobbyClient != nullptr && g_lobbyClient->IsConnected()) {
        if (Scena::Scene* session = ZUISessionedSinglePlayerScene::create()) {
            return session;
        }
    }
    // Reached without a connected client and also when the session scene could not be made, so the
    // caller gets null only if the main-menu scene fails too.
    return CreateStoryScene();
}

Scena::Scene* ZUISceneCreator::CreateCreditsScene() {
    return ZUICreditsScene::create();
}

void ZUISceneCreator::InstallSceneRoad() {
    // Static, so the object outlives this call and g_sceneRoad stays valid; a repeated call stores
    // the same pointer again.
    static CreatorRoad road;
    g_sceneRoad = &road;
}
