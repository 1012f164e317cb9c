/*
 * Builds a sprite that carries the mediators of the element it shows and holds a reference to its
 * looped actions until it is destroyed. Both create calls end in init, the one by name after
 * looking the frame up in the cache.
 */
#include "game/elements/factory/MediatedAnimatedSprite.h"

#include "engine/actions/Action.h"
#include "engine/assets/SpriteFrameCache.h"
#include "game/elements/base/KivoVisualNodeMediator.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

MediatedAnimatedSprite*
MediatedAnimatedSprite::create(std::unique_ptr<KivoVisualNodeMediator> visual,
                               Scena::SpriteFrame* frame) {
    return Scena::createWith<MediatedAnimatedSprite>(
        [&](MediatedAnimatedSprite& sprite) { return sprite.init(std::move(visual), frame); });
}

MediatedAnimatedSprite*
MediatedAnimatedSprite::create(const std::string& frameName,
                               std::unique_ptr<KivoVisualNodeMediator> visual) {
    return create(std::move(visual),
                  Scena::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName));
}

MediatedAnimatedSprite::MediatedAnimatedSprite() = default;

MediatedAnimatedSprite::~MediatedAnimatedSprite() {
    for (Scena::Action* action : m_kept) {
        action->release();
    }
}

bool MediatedAnimatedSprite::init(std::unique_ptr<KivoVisualNodeMediator> visual,
                                  Scena::SpriteFrame* frame) {
    m_visual = std::move(visual);
    const bool pictured = frame != nullptr && initWithSpriteFrame(frame);
    // A null or unusable frame falls back to a plain sprite, so init fails only when this call
    // fails too.
    if (!pictured && !Sprite::init()) {
        return false;
    }
    // The node mediator is built over both the sprite and the visual mediator, so the latter gets
    // its node first.
    m_visual->SetNode(this);
    m_mediator = std::make_unique<KivoNode1Mediator>(this, m_visual.get());
    return true;
}

// The action must not be null. An action kept twice is retained twice and released twice.
void MediatedAnimatedSprite::KeepAction(Scena::Action* action) {
    action->retain();
    m_kept.push_back(action);
}
