/*
 * Loads the leaning picture and lays glasses, freckles and face mark on it, all at one z-order, so
 * a later one covers an earlier. The glasses alone are kept in a member.
 */
#include "story/cutscenes/VivavWindowLean.h"

#include "engine/base/Ref.h"

#include <string>

namespace {

const std::string kFolder = "2D/cutscenes/shop_window/";

} // namespace

VivavWindowLean* VivavWindowLean::create() {
    return Scena::createObject<VivavWindowLean>();
}

bool VivavWindowLean::init() {
    if (!initWithFile(kFolder + "sc_vivav_window_lean.png")) {
        return false;
    }
    m_glasses =
        AddOverlay(kFolder + "sc_vivav_window_glasses.png", Scena::Vec2(413.774f, 1070.03f));
    AddOverlay(kFolder + "sc_vivav_freckles_left.png", Scena::Vec2(598.054f, 1085.72f));
    AddOverlay(kFolder + "sc_vivav_window_face_mark.png", Scena::Vec2(581.0f, 907.0f));
    return true;
}
