/*
 * Hosts the arcade panel as a whole scene: init makes the background and the panel, and fails if
 * either is missing.
 */
#include "frontend/screens/arcade/ZUIArcadeScene.h"

#include "engine/scenes/Director.h"
#include "frontend/screens/arcade/ZUIArcadePanel.h"
#include "ui/layout/RLM.h"

ZUIArcadeScene* ZUIArcadeScene::create() {
    return Scena::createObject<ZUIArcadeScene>();
}

bool ZUIArcadeScene::init() {
    if (!Scene::init()) {
        return false;
    }
    m_background = Scena::LayerColor::create({125, 188, 95, 255});
    m_panel = ZUIArcadePanel::create();
    if (m_background == nullptr || m_panel == nullptr) {
        return false;
    }
    addChild(m_background);
    m_panel->setScale(RLM::GetAssetScale());
    addChild(m_panel);
    const Scena::Director& director = Scena::Director::getInstance();
    const Scena::Size visible = director.getVisibleSize();
    // Set after the panel's own init, whose Layout centred it without a parent. The origin is
    // added because the visible area need not start at zero.
    m_panel->setPosition(director.getVisibleOrigin() +
                         Scena::Vec2(visible.width / 2.0f, visible.height / 2.0f));
    return true;
}
