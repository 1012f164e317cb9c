/*
 * Places the pause menu of a play scene and slides it in. The rest and start points share their x,
 * so the slide is purely vertical, and both are computed from the current visible area when asked
 * for.
 */
#include "game/scenes/ingame/PauseMenuPlaces.h"

#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Node.h"
#include "engine/scenes/Director.h"
#include "foundation/utilities/EasyRandom.h"
#include "frontend/medals/ZUIMonitorMenu.h"
#include "game/scenes/ingame/InGameSceneNode.h"
#include "ui/layout/RLM.h"

#include <vector>

// For a 1000 by 600 view at origin (0, 0) this is (470, 230).
Scena::Vec2 PauseMenuRest() {
    Scena::Director& director = Scena::Director::getInstance();
    const Scena::Vec2 origin = director.getVisibleOrigin();
    const Scena::Size visible = director.getVisibleSize();
    return {origin.x + visible.width / 2 - 30.0f, origin.y + visible.height / 2 - 70.0f};
}

// With that view and a scene 600 high, y is 230 - (600 + 300 + 100) = -770.
Scena::Vec2 PauseMenuStart(const Scena::Node& scene) {
    const Scena::Vec2 rest = PauseMenuRest();
    const float visibleHeight = Scena::Director::getInstance().getVisibleSize().height;
    return {rest.x, rest.y - (visibleHeight + scene.getBoundingBox().size.height / 2 + 100.0f)};
}

const std::string& RandomPauseMenuTitle() {
    const std::vector<std::string>& titles = ZUIMonitorMenu::RandomMessages;
    // Static because the function returns a reference; a local string would be gone by then.
    static const std::string none;
    if (titles.empty()) {
        return none;
    }
    return titles[static_cast<std::size_t>(
        Zavediduver::EasyRandom::RandInt(0, static_cast<int>(titles.size()) - 1))];
}

ZUIMonitorMenu* ShowMonitorPauseMenu(Scena::Node& scene, int zOrder) {
    ZUIMonitorMenu* menu = ZUIMonitorMenu::create();
    if (menu == nullptr) {
        return nullptr;
    }
    scene.addChild(menu, zOrder);
    menu->setScale(RLM::GetStandardAssetScale());
    menu->InitWithCustomNode(Scena::Label::createWithTTF("PAUSED", "fonts/riffic.ttf", 250.0f),
                             RandomPauseMenuTitle());
    menu->SetMiddleButtonIcon("icon_settings.png");
    menu->SetLeftTopButtonIcon("icon_back.png", Scena::Vec2(0.0f, 0.0f));
    menu->SetMonitorBackgroundColor(Scena::Color4B{92, 209, 168, 225});
    // Set before the action starts, since MoveTo slides from wherever the node is at that moment.
    menu->setPosition(PauseMenuStart(scene));
    menu->runAction(Scena::MoveTo::create(InGameSceneNode::kPauseSlideSeconds, PauseMenuRest()));
    return menu;
}
