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
    // The page slides itself by whole screens of design units in its parent's space, as in the
    // main menu's scaled layer: so it stands in such a layer here too, not scaled itself.
    Scena::Node* layer = Scena::Node::create();
    m_panel = ZUIMultiplayerPanelEx::create();
    if (layer == nullptr || m_panel == nullptr) {
        return false;
    }
    addChild(layer);
    layer->setScale(kPanelScale);
    const Scena::Director& director = Scena::Director::getInstance();
    const Scena::Size visible = director.getVisibleSize();
    layer->setPosition(director.getVisibleOrigin());
    layer->addChild(m_panel);
    m_panel->setPosition(Scena::Vec2(visible.width / 2, visible.height / 2) * (1.0f / kPanelScale));
    return true;
}
