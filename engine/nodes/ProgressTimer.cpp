/*
 * Ties a progress node to one sprite, which it retains at init and releases when destroyed; the
 * sprite is not added as a child.
 */
#include "engine/nodes/ProgressTimer.h"

#include "engine/nodes/Sprite.h"

#include <algorithm>

namespace Scena {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createObject<ProgressTimer>(sprite);
}

ProgressTimer::~ProgressTimer() {
    if (m_sprite != nullptr) {
        m_sprite->release();
    }
}

bool ProgressTimer::init(Sprite* sprite) {
    if (sprite == nullptr || !Node::init()) {
        return false;
    }
    sprite->retain();
    m_sprite = sprite;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Copied once: a later change of the sprite's size does not reach this node.
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setPercentage(float percentage) {
    m_percentage = std::clamp(percentage, 0.0f, 100.0f);
}

} // namespace Scena
