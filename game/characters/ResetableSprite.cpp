/*
 * Keeps a counted list of sprites that AddPart fills, Reset returns to one common state and the
 * destructor releases.
 */
#include "game/characters/ResetableSprite.h"

ResetableSprite* ResetableSprite::create() { return Scena::createObject<ResetableSprite>(); }

ResetableSprite::~ResetableSprite() {
    for (Scena::Sprite* part : m_parts) {
        part->release();
    }
}

void ResetableSprite::Reset() {
    for (Scena::Sprite* part : m_parts) {
        part->setPosition3D(Scena::Vec3{0, 0, 0});
        part->setRotation3D(Scena::Vec3{0, 0, 0});
        part->setOpacity(255);
        part->setVisible(true);
    }
}

void ResetableSprite::AddPart(Scena::Sprite* part) {
    // A part added twice is retained twice and released twice.
    part->retain();
    m_parts.push_back(part);
}
