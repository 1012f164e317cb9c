/*
 * Builds sprites and manages the one reference each holds on its frame, taken in setSpriteFrame
 * and given back on replacement or destruction.
 */
#include "engine/Sprite.h"

#include "engine/SpriteFrame.h"

namespace Scena {

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite::~Sprite() {
    if (m_frame != nullptr) {
        m_frame->release();
    }
}

Sprite* Sprite::create() {
    return createObject<Sprite>();
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<Sprite>(
        [frame](Sprite& sprite) { return sprite.initWithSpriteFrame(frame); });
}

bool Sprite::init() {
    return Node::init();
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr || !init()) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == m_frame) {
        return;
    }
    if (frame != nullptr) {
        // The new frame is retained before the old one is released, in case the old one keeps it
        // alive. A null frame leaves the content size unchanged.
        frame->retain();
        setContentSize(frame->getOriginalSize());
    }
    if (m_frame != nullptr) {
        m_frame->release();
    }
    m_frame = frame;
}

} // namespace Scena
