/*
 * Lays a changeable face and fixed overlays on a figure's picture; overlays sit at z-order 2, so
 * the face's z-order decides which covers the other.
 */
#include "story/cutscenes/VivavFigure.h"

#include "story/cutscenes/CutsceneMoves.h"

void VivavFigure::CreateFace(const std::string& picture, const Scena::Vec2& offset, int z) {
    CutsceneMoves::ShowFace(m_face, *this, picture, offset, z);
}

Scena::Sprite* VivavFigure::AddOverlay(const std::string& picture, const Scena::Vec2& corner) {
    Scena::Sprite* overlay = Scena::Sprite::create(picture);
    if (overlay != nullptr) {
        CutsceneMoves::PlaceAt(*overlay, corner);
        addChild(overlay, 2);
    }
    return overlay;
}
