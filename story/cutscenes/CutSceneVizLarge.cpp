/*
 * Shows one large character picture with a hoverboard behind it, and gives it a face through
 * `CreateFace`, which the named `SetFace` methods call with a picture and its matching corner.
 */
#include "story/cutscenes/CutSceneVizLarge.h"

#include "engine/base/Ref.h"
#include "story/cutscenes/CutsceneMoves.h"

namespace {

const std::string kFolder = "2D/cutscenes/game_shop/";

} // namespace

CutSceneVizLarge* CutSceneVizLarge::create() {
    return Scena::createObject<CutSceneVizLarge>();
}

bool CutSceneVizLarge::init() {
    if (!initWithFile(kFolder + "sc_viz_large_blank.png")) {
        return false;
    }
    m_hoverboard = Scena::Sprite::create(kFolder + "sc_viz_large_hoverboard.png");
    // The hoverboard is optional: without its picture `init` still succeeds and `GetHoverboard`
    // gives null. Its z of -1 puts it behind her own picture, while the faces use 0.
    if (m_hoverboard != nullptr) {
        CutsceneMoves::PlaceAt(*m_hoverboard, Scena::Vec2(86.862f, -141.687f));
        addChild(m_hoverboard, -1);
    }
    return true;
}

void CutSceneVizLarge::CreateFace(const std::string& picture, const Scena::Vec2& corner, int z) {
    // `m_face` goes along with the request so that later calls work on the same face. The pictures
    // differ in size, so a new look needs its own corner.
    CutsceneMoves::ShowFace(m_face, *this, picture, corner, z);
}

void CutSceneVizLarge::SetFaceConcerned() {
    CreateFace(kFolder + "sc_viz_large_face_concerned.png", Scena::Vec2(294.313f, 315.899f), 0);
}

void CutSceneVizLarge::SetFaceConfused() {
    CreateFace(kFolder + "sc_viz_large_face_confused_open_mouth.png",
               Scena::Vec2(294.313f, 290.576f), 0);
}

void CutSceneVizLarge::SetFaceHappy() {
    CreateFace(kFolder + "sc_viz_large_face_happy_speaking.png", Scena::Vec2(294.322f, 290.584f),
               0);
}

void CutSceneVizLarge::SetFaceSpeaking() {
    CreateFace(kFolder + "sc_viz_large_face_speaking.png", Scena::Vec2(294.322f, 304.957f), 0);
}

void CutSceneVizLarge::SetFaceHappyLookingRight() {
    CreateFace(kFolder + "sc_viz_large_face_happy_speaking_right.png",
               Scena::Vec2(294.322f, 290.584f), 0);
}
