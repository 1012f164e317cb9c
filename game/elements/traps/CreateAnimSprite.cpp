/*
 * Makes the sprite for spike-trap animations, with a box and origin that do not depend on the
 * frame's size.
 */
#include "game/elements/traps/CreateAnimSprite.h"

#include "game/scenes/nodes/MediatedSprite.h"

MediatedSprite* CreateAnimSprite(Scena::SpriteFrame* frame) {
    MediatedSprite* sprite = Scena::createWith<MediatedSprite>(
        [frame](MediatedSprite& made) { return made.initWithSpriteFrame(frame); });
    if (sprite == nullptr) {
        return nullptr;
    }
    // Without this, the content size set next would stretch the picture to the box.
    sprite->setStretchEnabled(false);
    sprite->setContentSize(Scena::Size(160.0f, 160.0f));
    sprite->setAnchorPoint(Scena::Vec2(0.0f, 0.0f));
    sprite->setPosition(Scena::Vec2(0.0f, 0.0f));
    return sprite;
}
