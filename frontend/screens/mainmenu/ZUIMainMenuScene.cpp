/*
 * Hosts one menu layer, chooses its opening screen from the intro type and keeps it centred. The
 * engine calls update each frame, which passes the time on to the global services that exist.
 */
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"

#include "app/services/AccountSystem.h"
#include "app/services/ServiceGlobals.h"
#include "core/session/achievements/AchievementManager.h"
#include "engine/scenes/Director.h"
#include "frontend/screens/mainmenu/ZUIMainMenuLayer.h"
#include "ui/layout/RLM.h"

ZUIMainMenuScene* ZUIMainMenuScene::create(IntroType introType) {
    return Scena::createConstructed<ZUIMainMenuScene>(introType);
}

ZUIMainMenuScene::~ZUIMainMenuScene() {
    RLM::RemoveLayoutable(this);
}

bool ZUIMainMenuScene::init() {
    if (!Scene::init()) {
        return false;
    }
    // Without this, update would not be called and the services would not tick from this scene.
    scheduleUpdate();
    m_layer = ZUIMainMenuLayer::create();
    if (m_layer == nullptr) {
        return false;
    }
    m_layer->setScale(RLM::GetAssetScale());
    addChild(m_layer);
    if (m_introType == Splash) {
        m_layer->ShowSplash();
    } else if (m_introType == Menu) {
        m_layer->ShowMainMenu();
    }
    // Registration waits until m_layer exists, because Layout dereferences it without a test.
    RLM::AddLayoutable(this);
    Layout();
    return true;
}

void ZUIMainMenuScene::update(float dt) {
    if (g_tpAccountSystem != nullptr) {
        g_tpAccountSystem->Update(dt);
    }
    if (Zaro::g_achievementManager != nullptr) {
        Zaro::g_achievementManager->Update(dt);
    }
}

void ZUIMainMenuScene::onExit() {
    Scene::onExit();
    // Layout calls end when the scene leaves the stage; the destructor covers a scene that never
    // entered it.
    RLM::RemoveLayoutable(this);
}

void ZUIMainMenuScene::Layout() {
    const Scena::Director& director = Scena::Director::getInstance();
    const Scena::Size visible = director.getVisibleSize();
    m_layer->setPosition(director.getVisibleOrigin() +
                         Scena::Vec2(visible.width / 2.0f, visible.height / 2.0f));
}
