#include "frontend/screens/road/ZUIStandInScene.h"

#include "app/SceneHop.h"
#include "engine/scenes/Director.h"
#include "frontend/screens/road/ZUISceneCreator.h"
#include "frontend/screens/road/ZUIStandInPanel.h"
#include "ui/layout/RLM.h"

ZUIStandInScene* ZUIStandInScene::create(const std::string& name, const Scena::Color3B& background,
                                         std::function<void()> back) {
    return Scena::createObject<ZUIStandInScene>(name, background, std::move(back));
}

namespace {

constexpr Scena::Color3B kStoryBackground{0, 170, 212};

void BackToStoryPanel() {
    ReplaceRunningScene(ZUISceneCreator::CreateStoryScene(), {SceneHop::Kind::FromBottom, 0.4f},
                        "story panel");
}

} // namespace

ZUIStandInScene* ZUIStandInScene::CreateLevelSelect() {
    return create("level select", kStoryBackground, BackToStoryPanel);
}

ZUIStandInScene* ZUIStandInScene::CreateSessionedLevelSelect() {
    return create("session's level select", kStoryBackground, BackToStoryPanel);
}

ZUIStandInScene::~ZUIStandInScene() {
    RLM::RemoveLayoutable(this);
}

bool ZUIStandInScene::init(const std::string& name, const Scena::Color3B& background,
                           std::function<void()> back) {
    if (!Scene::init()) {
        return false;
    }
    m_background = Scena::LayerColor::create({background.r, background.g, background.b, 255});
    m_panel = ZUIStandInPanel::create(name);
    // Tested before registration, because Layout uses both pointers unchecked.
    if (m_background == nullptr || m_panel == nullptr) {
        return false;
    }
    addChild(m_background);
    // The panel works in design units and this scale brings them to screen size. Its position is
    // set in the scene's own coordinates, which the scale does not touch.
    m_panel->setScale(RLM::GetAssetScale());
    m_panel->SetBackCallback(std::move(back));
    addChild(m_panel);
    RLM::AddLayoutable(this);
    Layout();
    return true;
}

void ZUIStandInScene::onExit() {
    Scene::onExit();
    RLM::RemoveLayoutable(this);
}

void ZUIStandInScene::Layout() {
    const Scena::Director& director = Scena::Director::getInstance();
    const Scena::Size visible = director.getVisibleSize();
    // The background covers the whole window, but the panel is centred in the visible part, which
    // may be smaller and offset: an origin of (0, 60) and a visible size of 1920 by 960 give (960,
    // 540).
    m_background->setContentSize(director.getWinSize());
    m_panel->setPosition(director.getVisibleOrigin() +
                         Scena::Vec2(visible.width / 2.0f, visible.height / 2.0f));
}
