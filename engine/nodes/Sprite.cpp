/*
 * Builds sprites from a frame, a cached frame name or a picture file, and keeps the shown frame
 * retained. The name and file routes first obtain a frame, then hand it to the pointer overload of
 * `setSpriteFrame`, which swaps the references and resizes the node. A failed lookup makes
 * initialisation fail, or leaves an existing sprite's frame alone.
 */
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
    // An unknown name arrives as null, which `initWithSpriteFrame` turns into false.
    return initWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

// The frame and file initialisers call this class's own `init`, never the virtual one: a
// subclass's `init` that starts from a frame or a file would otherwise call itself.
bool Sprite::initWithFile(const std::string& file) {
    return Sprite::init() && setTexture(file);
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
    // The frame covers the whole texture, so a 64 by 32 picture gives a 64 by 32 node.
    setSpriteFrame(SpriteFrame::create(file, file, Rect(0, 0, size.width, size.height), size));
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr || !Sprite::init()) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

Rect Sprite::getPictureRect() const {
    const Size& content = getContentSize();
    if (m_stretch || m_frame == nullptr) {
        return Rect(0.0f, 0.0f, content.width, content.height);
    }
    const Size& picture = m_frame->getOriginalSize();
    // With content 100 wide and a picture 60 wide, x is 20; a wider picture gets a negative origin
    // and overhangs both sides equally.
    return Rect((content.width - picture.width) / 2.0f, (content.height - picture.height) / 2.0f,
                picture.width, picture.height);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Setting the frame already shown changes nothing, so a content size set by hand survives; a
    // different frame overwrites it.
    if (frame == m_frame) {
        return;
    }
    // Null skips the resize: the node shows nothing but keeps its last content size.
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
