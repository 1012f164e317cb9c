#include "engine/nodes/Sprite.h"

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"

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

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWith<Sprite>(
        [&name](Sprite& sprite) { return sprite.initWithSpriteFrameName(name); });
}

Sprite* Sprite::create(const std::string& file) {
    return createWith<Sprite>([&file](Sprite& sprite) { return sprite.initWithFile(file); });
}

bool Sprite::init() {
    return Node::init();
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

bool Sprite::initWithFile(const std::string& file) {
    return init() && setTexture(file);
}

bool Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (frame == nullptr) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

bool Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    if (texture == nullptr) {
        return false;
    }
    const Size size = texture->getContentSize();
    setSpriteFrame(SpriteFrame::create(file, file, Rect(0, 0, size.width, size.height), size));
    return true;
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
        frame->retain();
        setContentSize(frame->getOriginalSize());
    }
    if (m_frame != nullptr) {
        m_frame->release();
    }
    m_frame = frame;
}

} // namespace Scena
