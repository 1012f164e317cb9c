#include "frontend/screens/online/ZUIMultiplayerMenuScene.h"

#include "engine/scenes/Director.h"
#include "frontend/screens/online/ZUIMultiplayerPanelEx.h"

namespace {

constexpr Scena::Color4B kGround{193, 104, 162, 255};
constexpr float kPanelScale = 0.4f;

} // namespace

ZUIMultiplayerMenuScene* ZUIMultiplayerMenuScene::create() {
    return Scena::createObject<ZUIMultiplayerMenuScene>();
}

bool ZUIMultiplayerMenuScene::init() {
    if (!Scene::init()) {
        return false;
    }
    if (Scena::LayerColor* ground = Scena::LayerColor::create(kGround)) {
        addChild(ground);
    }
    m_panel = ZUIMultiplayerPanelEx::create();
    if (m_panel == nullptr) {
        return false;
    }
    addChild(m_panel);
    m_panel->setScale(kPanelScale);
    const Scena::Director& director = Scena::Director::getInstance();
    const Scena::Size visible = director.getVisibleSize();
    m_panel->setPosition(director.getVisibleOrigin() +
                         Scena::Vec2(visible.width / 2, visible.height / 2));
    return true;
}
