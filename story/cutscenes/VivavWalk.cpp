#include "story/cutscenes/VivavWalk.h"

#include "engine/base/Ref.h"
#include "story/cutscenes/CutsceneMoves.h"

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
    m_glasses = Scena::Sprite::create(kFolder + "sc_vivav_walk_glasses.png");
    if (m_glasses != nullptr) {
        CutsceneMoves::PlaceAt(*m_glasses, Scena::Vec2(143.119f, 401.096f));
        addChild(m_glasses, 2);
    }
    return true;
}

void VivavWalk::CreateFace(const std::string& picture, const Scena::Vec2& offset, int z) {
    CutsceneMoves::ShowFace(m_face, *this, picture, offset, z);
}
