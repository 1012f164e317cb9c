/*
 * Builds the post from tinted sprites and repaints it whenever its state or scheme changes.
 * TurnOn, TurnOff and SetColorScheme each store one value and call SetColors, which colours the
 * parts from m_on and m_scheme and hands over to TurnOnLight or TurnOffLight. The light starts
 * outside the node tree and enters the layer at the first switch-on that finds one, so
 * SetLightParent has to come before the TurnOn that should show it.
 */
#include "game/elements/checkpoints/LitCheckpoint.h"

#include "core/view/zorder/ZOrderManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/DrawNode.h"

#include <algorithm>

namespace {

constexpr Scena::Color3B kLightColor{255, 222, 23};
constexpr Scena::Color3B kLightPale{255, 217, 161};

// The schemes differ in the floor alone. The values follow the field order of ColorScheme: floor,
// four off colours, light, four on colours.
LitCheckpoint::ColorScheme SchemeWithFloor(Scena::Color4B floor) {
    return {floor,       {219, 143, 33},  {255, 214, 148}, {250, 173, 31},  {244, 177, 69},
            kLightColor, {255, 255, 255}, {255, 214, 148}, {255, 255, 255}, {252, 192, 96}};
}

} // namespace

const std::array<LitCheckpoint::ColorScheme, LitCheckpoint::kSchemeCount>&
LitCheckpoint::Schemes() {
    static const std::array<ColorScheme, kSchemeCount> schemes{
        SchemeWithFloor({245, 240, 223, 255}), SchemeWithFloor({192, 197, 158, 255}),
        SchemeWithFloor({147, 205, 191, 255}), SchemeWithFloor({224, 101, 106, 255})};
    return schemes;
}

LitCheckpoint* LitCheckpoint::create(Zaro::ZOrderManager& zOrders) {
    return Scena::createObject<LitCheckpoint>(zOrders);
}

LitCheckpoint::~LitCheckpoint() {
    if (m_light != nullptr) {
        m_light->release();
    }
}

bool LitCheckpoint::init(Zaro::ZOrderManager& zOrders) {
    if (!Sprite::init()) {
        return false;
    }
    m_zOrders = &zOrders;
    m_floor = Scena::DrawNode::create(2.0f);
    m_outline = Scena::Sprite::createWithSpriteFrameName("checkpoint_outline.png");
    m_stem = Scena::Sprite::createWithSpriteFrameName("checkpoint_t.png");
    m_base = Scena::Sprite::createWithSpriteFrameName("checkpoint_base.png");
    m_triangle = Scena::Sprite::createWithSpriteFrameName("checkpoint_triangle.png");
    m_light = Scena::Sprite::createWithSpriteFrameName("checkpoint_light.png");
    if (m_floor == nullptr || m_outline == nullptr || m_stem == nullptr || m_base == nullptr ||
        m_triangle == nullptr || m_light == nullptr) {
        // Not retained yet, so the pointer is cleared to keep the destructor from releasing a hold
        // that was never taken.
        m_light = nullptr;
        return false;
    }
    // The light changes parent on its first switch-on, so the checkpoint keeps its own hold.
    m_light->retain();

    // The base sprite gives the whole checkpoint its size: the parts are centred on it and the
    // floor is drawn to it.
    setContentSize(m_base->getContentSize());
    const Scena::Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    for (Scena::Sprite* part : {m_outline, m_stem, m_base, m_triangle}) {
        part->setPosition(centre);
    }
    const Scena::Size light = m_light->getContentSize();
    // Given in the checkpoint's space although the light is no child of it; TurnOnLight converts
    // it for the layer. A light of 100 by 80 gets (23, 58).
    m_light->setPosition(light.width / 2 - 27, light.height / 2 + 18);

    addChild(m_floor);
    addChild(m_base);
    addChild(m_triangle);
    addChild(m_stem);
    addChild(m_outline);
    m_on = false;
    // Touches every part and the light, so it can run only once all of them exist.
    SetColors();
    return true;
}

void LitCheckpoint::SetColorScheme(int index) {
    m_scheme = std::clamp(index, 0, kSchemeCount - 1);
    // On a lit checkpoint this also restarts the light's pulse, as SetColors goes through
    // TurnOnLight.
    SetColors();
}

void LitCheckpoint::TurnOn() {
    m_on = true;
    SetColors();
}

void LitCheckpoint::TurnOff() {
    m_on = false;
    SetColors();
}

void LitCheckpoint::SetColors() {
    const ColorScheme& scheme = Schemes()[static_cast<std::size_t>(m_scheme)];
    if (m_on) {
        m_outline->setColor(scheme.outlineOn);
        m_base->setColor(scheme.baseOn);
        m_stem->setColor(scheme.stemOn);
        m_triangle->setColor(scheme.triangleOn);
        TurnOnLight();
    } else {
        m_outline->setColor(scheme.outlineOff);
        m_base->setColor(scheme.baseOff);
        m_stem->setColor(scheme.stemOff);
        m_triangle->setColor(scheme.triangleOff);
        TurnOffLight();
    }
    // Shapes add up in a DrawNode, so the square of the earlier scheme is cleared first.
    m_floor->clear();
    // The scheme's bytes become floats from 0 to 1 for drawing: 245 gives 0.961.
    const Scena::Color4B floor = scheme.floor;
    m_floor->drawSolidRect(
        {0, 0}, {getContentSize().width, getContentSize().height},
        {floor.r / 255.0f, floor.g / 255.0f, floor.b / 255.0f, floor.a / 255.0f});
    // Restores the scheme's light colour, since a stopped pulse can leave the light part-way to
    // the pale tone.
    m_light->setColor(scheme.light);
}

void LitCheckpoint::TurnOnLight() {
    // The post still takes its on colours in this case; the light waits for the next call that
    // finds a layer.
    if (m_lightParent == nullptr || m_lightParent->getParent() == nullptr) {
        return;
    }
    // Done once: the light's place in the layer is not worked out again, so it does not follow a
    // checkpoint moved later.
    if (!m_lightMoved) {
        Scena::Node* layer = m_lightParent->getParent();
        // Through world space, so that the light stays at the same spot on screen when its parent
        // changes.
        const Scena::Vec2 world = convertToWorldSpace(m_light->getPosition());
        const Scena::Vec2 inLayer = layer->convertToNodeSpace(world);
        if (m_light->getParent() != nullptr) {
            m_light->removeFromParentAndCleanup(true);
        }
        layer->addChild(m_light);
        // In the layer the light inherits no scale from the light parent, so that scale is copied.
        m_light->setScale(m_lightParent->getScaleX(), m_lightParent->getScaleY());
        m_light->setPosition(inLayer);
        // Above any player standing up to 60 units below the light.
        m_light->setLocalZOrder(m_zOrders->GetPlayerZ({0.0f, inLayer.y - 60.0f}));
        m_lightMoved = true;
    }
    // Ends an earlier pulse, or two would tint the light against each other.
    m_light->stopAllActions();
    auto* pulse = Scena::Sequence::create(
        {Scena::EaseIn::create(
             Scena::TintTo::create(1.0f, kLightPale.r, kLightPale.g, kLightPale.b), 3.0f),
         Scena::EaseIn::create(
             Scena::TintTo::create(1.0f, kLightColor.r, kLightColor.g, kLightColor.b), 3.0f)});
    m_light->runAction(Scena::RepeatForever::create(pulse));
    m_light->setVisible(true);
}

void LitCheckpoint::TurnOffLight() {
    // The light stays in the layer and keeps its place for the next switch-on.
    m_light->setVisible(false);
    m_light->stopAllActions();
}
