#include "game/elements/conveyors/DynamicConveyor.h"

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"

namespace {

// The element sprites are drawn at the asset scale, so a map unit of push is 1 / 0.4 of the
// tile's own units.
constexpr float kAssetScale = 0.4f;

Scena::Color4F FromBytes(uint8_t r, uint8_t g, uint8_t b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

} // namespace

DynamicConveyor* DynamicConveyor::create() {
    return Scena::createObject<DynamicConveyor>();
}

bool DynamicConveyor::init() {
    if (!Sprite::init()) {
        return false;
    }
    setContentSize({kTileSide, kTileSide});
    setCascadeOpacityEnabled(true);

    auto* clip = Scena::ClippingRectangleNode::create(Scena::Rect(0, 0, kTileSide, kTileSide));
    m_arrows = Scena::Sprite::createWithSpriteFrameName("conveyor_arrows.png");
    if (clip == nullptr || m_arrows == nullptr) {
        return false;
    }
    const Scena::Size arrows = m_arrows->getContentSize();
    // The picture repeats every tile along x, so sliding it by up to one tile and jumping
    // back looks endless.
    m_arrowBase = {arrows.width / 2 - arrows.width / 2, arrows.height / 2 - 3.604f};
    m_arrows->setPosition(m_arrowBase);
    // The picture is one tile long; a copy on either side keeps the tile covered wherever
    // the slide has taken it.
    for (const float side : {-1.0f, 1.0f}) {
        Scena::Sprite* copy = Scena::Sprite::createWithSpriteFrameName("conveyor_arrows.png");
        if (copy == nullptr) {
            return false;
        }
        copy->setPosition(arrows.width / 2 + side * kTileSide, arrows.height / 2);
        m_arrows->addChild(copy);
    }
    m_arrows->setCascadeColorEnabled(true);
    m_arrows->setColor({238, 210, 52});

    m_outline = Scena::DrawNode::create(2.0f);
    m_plate = Scena::DrawNode::create(2.0f);
    m_holder = Scena::Node::create();
    m_holder->setContentSize({kTileSide, kTileSide});
    m_holder->setAnchorPoint({0.5f, 0.5f});
    m_holder->setPosition(kTileSide / 2, kTileSide / 2);

    m_plate->drawSolidRect({0, 0}, {kTileSide, kTileSide}, FromBytes(76, 73, 82));
    m_outline->drawPolygon({{2, 2}, {158, 2}, {158, 158}, {2, 158}}, {0, 0, 0, 0}, 2.0f,
                           {0, 0, 0, 1});

    addChild(m_plate);
    addChild(clip);
    clip->addChild(m_holder);
    m_holder->addChild(m_arrows);
    clip->setCascadeOpacityEnabled(true);
    addChild(m_outline);
    return true;
}

void DynamicConveyor::SetDirection(uint8_t direction) {
    // The arrows run along the holder's x axis; turning the holder turns the push.
    static constexpr float kRotations[] = {-90.0f, 90.0f, -180.0f, 0.0f};
    if (direction < 4) {
        m_holder->setRotation(kRotations[direction]);
    }
}

void DynamicConveyor::SetColor(const Scena::Color3B& color) {
    m_arrows->setColor(color);
}

void DynamicConveyor::Play() {
    m_playing = true;
    scheduleUpdate();
}

void DynamicConveyor::update(float seconds) {
    if (!m_playing) {
        return;
    }
    m_offset += m_speed * seconds / kAssetScale;
    // One wrap a frame either way: a conveyor running backwards (a negative speed) slides
    // its arrows to the left and must come back in from the far edge.
    if (m_offset > kTileSide) {
        m_offset -= kTileSide;
    } else if (m_offset < 0) {
        m_offset += kTileSide;
    }
    m_arrows->setPositionX(m_arrowBase.x + m_offset);
}
