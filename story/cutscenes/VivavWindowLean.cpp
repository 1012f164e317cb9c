#include "story/cutscenes/VivavWindowLean.h"

#include "engine/base/Ref.h"
#include "story/cutscenes/CutsceneMoves.h"

namespace {

const std::string kFolder = "2D/cutscenes/shop_window/";

Scena::Sprite* AddOverlay(Scena::Sprite& owner, const std::string& file,
                          const Scena::Vec2& corner) {
    Scena::Sprite* overlay = Scena::Sprite::create(kFolder + file);
    if (overlay != nullptr) {
        CutsceneMoves::PlaceAt(*overlay, corner);
        owner.addChild(overlay, 2);
    }
    return overlay;
}

} // namespace

VivavWindowLean* VivavWindowLean::create() {
    return Scena::createObject<VivavWindowLean>();
}

bool VivavWindowLean::init() {
    if (!initWithFile(kFolder + "sc_vivav_window_lean.png")) {
        return false;
    }
    m_glasses = AddOverlay(*this, "sc_vivav_window_glasses.png", Scena::Vec2(413.774f, 1070.03f));
    AddOverlay(*this, "sc_vivav_freckles_left.png", Scena::Vec2(598.054f, 1085.72f));
    AddOverlay(*this, "sc_vivav_window_face_mark.png", Scena::Vec2(581.0f, 907.0f));
    return true;
}

void VivavWindowLean::CreateFace(const std::string& picture, const Scena::Vec2& offset, int z) {
    CutsceneMoves::ShowFace(m_face, *this, picture, offset, z);
}
