/*
 * Draws a floor button from tinted sprites, a number and a glow, and turns touches on it into a
 * callback with the floor number. All parts are made once during creation; from then on a change
 * of state only recolours or shows and hides them. Looks and the right to be pressed are separate:
 * the colour methods leave the enabled flag alone, and locking or unlocking changes both. A touch
 * is checked at its start and again at its release before the button lights up and reports.
 */
#include "frontend/screens/elevator/ZUIElevatorButton.h"

#include "app/AudioEngineEx.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "frontend/screens/elevator/ElevatorDrawing.h"
#include "ui/buttons/PointerHit.h"

#include <string>

namespace {

constexpr Scena::Color3B kLockedCircle{214, 214, 214};
constexpr Scena::Color3B kLockedOutline{126, 126, 126};
constexpr Scena::Color3B kCentre{58, 58, 71};
constexpr Scena::Color3B kShadow{155, 162, 160};

// Fills the struct by position, so the order here must follow its fields. The phase's circle
// colour is also the number's colour, and the locked circle's grey is also the locked number's.
ZUIElevatorButtonProperties Style(const Scena::Color3B& circle, const Scena::Color3B& outline) {
    return {circle,  outline, kCentre,       kLockedCircle, kLockedOutline,
            kShadow, circle,  Scena::kWhite, kLockedCircle};
}

const char* const kFont = "fonts/riffic.ttf";
constexpr float kNumberSize = 108.0f;
constexpr uint8_t kGlowOpacity = 100;
const char* const kPressSound = "sound/elevator_panel/button_press.mp3";

Scena::Color4B Opaque(const Scena::Color3B& colour) {
    return {colour.r, colour.g, colour.b, 255};
}

} // namespace

// Looked up with at(), which throws for a type without an entry, so a new phase needs a line here
// too.
const std::unordered_map<ZUIElevatorButtonType, ZUIElevatorButtonProperties, EnumHash>
    g_elevatorButtons{
        {ZUIElevatorButtonType::Phase1, Style({255, 235, 136}, {174, 175, 110})},
        {ZUIElevatorButtonType::Phase2, Style({198, 244, 118}, {136, 173, 111})},
        {ZUIElevatorButtonType::Phase3, Style({89, 251, 196}, {110, 177, 161})},
        {ZUIElevatorButtonType::Phase4, Style({226, 71, 122}, {135, 92, 92})},
    };

ZUIElevatorButton* ZUIElevatorButton::create(unsigned floor,
                                             const ZUIElevatorButtonProperties& style) {
    return Scena::createObject<ZUIElevatorButton>(floor, style);
}

ZUIElevatorButton::~ZUIElevatorButton() {
    // Null when init failed before the listener was registered.
    if (m_touchListener != nullptr) {
        Scena::Director::getInstance().getEventDispatcher().removeEventListener(m_touchListener);
        m_touchListener->release();
    }
}

bool ZUIElevatorButton::init(unsigned floor, const ZUIElevatorButtonProperties& style) {
    if (!Node::init()) {
        return false;
    }
    m_floor = floor;
    m_style = style;
    m_shadowCircle = Scena::Sprite::createWithSpriteFrameName("ele_button_circle.png");
    m_frontCircle = Scena::Sprite::createWithSpriteFrameName("ele_button_circle.png");
    m_centre = Scena::Sprite::createWithSpriteFrameName("ele_button_circle_center.png");
    m_outline = Scena::Sprite::createWithSpriteFrameName("ele_button_outline.png");
    m_shineLeft = Scena::Sprite::createWithSpriteFrameName("ele_button_shine_left.png");
    m_shineRight = Scena::Sprite::createWithSpriteFrameName("ele_button_shine_right.png");
    m_number =
        Scena::Label::createWithTTF(floor == 0 ? "L" : std::to_string(floor), kFont, kNumberSize);
    m_padlock = Scena::Sprite::createWithSpriteFrameName("ele_lock.png");
    m_glow = Scena::DrawNode::create(2.0f);
    auto* listener = Scena::EventListenerTouchOneByOne::create();
    // One joint check for all parts lets the methods below use them without null tests.
    if (m_shadowCircle == nullptr || m_frontCircle == nullptr || m_centre == nullptr ||
        m_outline == nullptr || m_shineLeft == nullptr || m_shineRight == nullptr ||
        m_number == nullptr || m_padlock == nullptr || m_glow == nullptr || listener == nullptr) {
        return false;
    }
    m_frontCircle->setColor(style.circle);
    m_shadowCircle->setColor(style.shadow);
    m_centre->setColor(style.centre);
    m_outline->setColor(style.outline);
    m_number->setTextColor(Opaque(style.number));

    // The node takes its size from the circle; the centre used below and the panel's row layout
    // both depend on it.
    setContentSize(m_frontCircle->getContentSize());
    setAnchorPoint({0.5f, 0.5f});
    // The order of adding is the stacking order: the shadow lies at the bottom, the glow on top.
    addChild(m_shadowCircle);
    addChild(m_frontCircle);
    addChild(m_shineLeft);
    addChild(m_shineRight);
    addChild(m_centre);
    addChild(m_outline);
    addChild(m_number);
    addChild(m_padlock);
    addChild(m_glow);

    const Scena::Size& size = getContentSize();
    const Scena::Vec2 centre{size.width / 2.0f, size.height / 2.0f};
    // Drawn around the glow's own origin and then moved to the centre. An opacity of 100 becomes
    // 100 / 255, about 0.39.
    m_glow->drawDot({0.0f, 0.0f}, size.width, ElevatorColour(style.circle, kGlowOpacity));
    m_glow->setPosition(centre);
    m_glow->setVisible(false);
    m_frontCircle->setPosition(centre);
    m_centre->setPosition(centre);
    m_outline->setPosition(centre);
    // Ten to the right and ten down, so the shadow shows past the front circle's edge.
    m_shadowCircle->setPosition(centre + Scena::Vec2(10.0f, -10.0f));
    const Scena::Size& left = m_shineLeft->getContentSize();
    // The constants give the lower left corner, and half the size is added to reach the centre. A
    // 40 by 60 picture would be placed at (22.688, 141.87).
    m_shineLeft->setPosition(Scena::Vec2(left.width / 2.0f, left.height / 2.0f) +
                             Scena::Vec2(2.688f, 111.87f));
    const Scena::Size& right = m_shineRight->getContentSize();
    m_shineRight->setPosition(Scena::Vec2(right.width / 2.0f, right.height / 2.0f) +
                              Scena::Vec2(193.688f, 90.522f));
    m_number->setPosition(centre + Scena::Vec2(0.0f, -20.0f));
    m_padlock->setPosition(centre.x, 20.0f);
    m_padlock->setVisible(false);

    // Paired with the release in the destructor.
    listener->retain();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Scena::Touch* touch) { return OnTouchBegan(touch->location); };
    listener->onTouchEnded = [this](Scena::Touch* touch) { OnTouchEnded(touch->location); };
    getEventDispatcher().addEventListenerWithFixedPriority(listener, kTouchPriority);
    m_touchListener = listener;
    return true;
}

// A null circle keeps the circle's present colour; the outline and the number are set in every
// case.
void ZUIElevatorButton::SetLook(const Scena::Color3B* circle, const Scena::Color3B& outline,
                                const Scena::Color3B& number) {
    if (circle != nullptr) {
        m_frontCircle->setColor(*circle);
    }
    m_outline->setColor(outline);
    m_number->setTextColor(Opaque(number));
}

// Changes colours only: the phase colour of the circle stays, and a locked button remains locked.
void ZUIElevatorButton::SetOn() {
    SetLook(nullptr, Scena::kWhite, m_style.litNumber);
}

void ZUIElevatorButton::SetOff() {
    SetLook(&m_style.circle, m_style.outline, m_style.number);
}

void ZUIElevatorButton::SetNormal() {
    SetOff();
}

void ZUIElevatorButton::Lock() {
    SetDisabled();
    m_padlock->setVisible(true);
    m_enabled = false;
}

// Ends in the unlit look, so the current floor's button has to be switched on again afterwards.
void ZUIElevatorButton::Unlock() {
    SetOff();
    m_padlock->setVisible(false);
    m_enabled = true;
}

// Only greys the button. It still takes touches until Lock clears the enabled flag.
void ZUIElevatorButton::SetDisabled() {
    SetLook(&m_style.lockedCircle, m_style.lockedOutline, m_style.lockedNumber);
}

// The glow stays on afterwards, as neither SetOff nor Unlock touches it.
void ZUIElevatorButton::SetLit() {
    SetOn();
    m_glow->setVisible(true);
    AudioEngineEx::Get().PlayEffect(kPressSound, 1.0f, 1.0f);
}

bool ZUIElevatorButton::OnTouchBegan(const Scena::Vec2& location) const {
    return m_enabled && IsPointOnNode(*this, location);
}

void ZUIElevatorButton::OnTouchEnded(const Scena::Vec2& location) {
    // Checked again because the button may have been locked, or the finger may have slid off,
    // since the touch began.
    if (!m_enabled || !IsPointOnNode(*this, location)) {
        return;
    }
    // Lit before the callback runs, so the callback has the last word on the colours.
    SetLit();
    if (m_callback) {
        m_callback(static_cast<int>(m_floor));
    }
}
