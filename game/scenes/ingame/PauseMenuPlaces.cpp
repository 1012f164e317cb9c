#include "game/scenes/ingame/PauseMenuPlaces.h"

#include "engine/nodes/Node.h"
#include "engine/scenes/Director.h"
#include "foundation/utilities/EasyRandom.h"
#include "frontend/medals/ZUIMonitorMenu.h"

#include <vector>

Scena::Vec2 PauseMenuRest() {
    Scena::Director& director = Scena::Director::getInstance();
    const Scena::Vec2 origin = director.getVisibleOrigin();
    const Scena::Size visible = director.getVisibleSize();
    return {origin.x + visible.width / 2 - 30.0f, origin.y + visible.height / 2 - 70.0f};
}

Scena::Vec2 PauseMenuStart(const Scena::Node& scene) {
    const Scena::Vec2 rest = PauseMenuRest();
    const float visibleHeight = Scena::Director::getInstance().getVisibleSize().height;
    return {rest.x, rest.y - (visibleHeight + scene.getBoundingBox().size.height / 2 + 100.0f)};
}

const std::string& RandomPauseMenuTitle() {
    const std::vector<std::string>& titles = ZUIMonitorMenu::RandomMessages;
    static const std::string none;
    if (titles.empty()) {
        return none;
    }
    return titles[static_cast<std::size_t>(
        Zavediduver::EasyRandom::RandInt(0, static_cast<int>(titles.size()) - 1))];
}
