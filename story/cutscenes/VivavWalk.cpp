/*
 * Loads the blank walking picture and lays the glasses on it; init fails without the walking
 * picture but accepts glasses that could not be made.
 */
#include "story/cutscenes/VivavWalk.h"

#include "engine/base/Ref.h"

#include <string>

namespace {

const std::string kFolder = "2D/cutscenes/game_shop/";

} // namespace

VivavWalk* VivavWalk::create() {
    return Scena::createObject<VivavWalk>();
}

bool VivavWalk::init() {
    if (!initWithFile(kFolder + "sc_vivav_walk_blank.png")) {
        return false;
    }
    m_glasses = AddOverlay(kFolder + "sc_vivav_walk_glasses.png", Scena::Vec2(143.119f, 401.096f));
    return true;
}
