/*
 * Builds the sprite's mediator at the end of each successful initialisation, empty or from a
 * frame; a failed one makes none.
 */
#include "game/scenes/nodes/MediatedSprite.h"

#include "core/view/nodes/NullVisualNodeMediator.h"
#include "engine/assets/SpriteFrameCache.h"

MediatedSprite* MediatedSprite::create() {
    return Scena::createObject<MediatedSprite>();
}

MediatedSprite* MediatedSprite::create(const std::string& frameName) {
    return Scena::createWith<MediatedSprite>(
        [&frameName](MediatedSprite& sprite) { return sprite.initWithSpriteFrameName(frameName); });
}

bool MediatedSprite::init() {
    if (!Sprite::init()) {
        return false;
    }
    MakeMediator();
    return true;
}

bool MediatedSprite::initWithSpriteFrame(Scena::SpriteFrame* frame) {
    if (!Sprite::initWithSpriteFrame(frame)) {
        return false;
    }
    MakeMediator();
    return true;
}

void MediatedSprite::MakeMediator() {
    // The shared null object spares the mediator a null check on visual calls. Initialising again
    // replaces the mediator, so pointers taken earlier dangle.
    m_mediator =
        std::make_unique<KivoNode1Mediator>(this, &Zaro::NullVisualNodeMediator::Instance());
}
