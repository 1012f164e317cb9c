/*
 * Turns touches and mouse moves into the two faces of a slanted switch plate, drawn from a table
 * of looks. One container holds the polygon, circle, icon and caption; hover scaling acts on that
 * container, while hit tests are made against the node itself. A touch flips the face at once in
 * OnTouchBegan, and OnTouchEnded either reports m_on or flips it back, so the callback hears of
 * completed presses only. m_pressed joins the two and keeps hover handling still in between.
 */
#include "frontend/screens/elevator/ZUIElevatorToggleButton.h"

#include "engine/actions/IntervalActions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "frontend/screens/elevator/ElevatorDrawing.h"
#include "ui/buttons/PointerHit.h"

#include <algorithm>

namespace {

// Builds a whole look from the five values that differ between the plates; the colours are common
// to them. The frame name yields both icons: "mode_timer" becomes "mode_timer.png" and
// "mode_timer_toggled.png".
ZUIElevatorToggleButtonProperties Plate(std::array<Scena::Vec2, 4> corners, Scena::Vec2 icon,
                                        std::string frame, Scena::Vec2 caption, std::string text) {
    // The values are matched by position, so they must follow the field order of
    // ZUIElevatorToggleButtonProperties; two swapped colours would still compile.
    return {corners,         {41, 104, 104},  {137, 232, 229}, icon,
            {144, 209, 211}, {255, 255, 255}, frame + ".png",  frame + "_toggled.png",
            caption,         std::move(text), {34, 34, 40},    {255, 255, 255}};
}

const char* const kFont = "fonts/riffic.ttf";
constexpr float kCaptionSize = 100.0f;
constexpr float kBorder = 5.0f;
// Added to a look's iconOffset to give the circle and the icon one common point; for the timer
// that is (93.679 + 90, 54 + 90) = (183.679, 144).
const Scena::Vec2 kIconCentre{90.0f, 90.0f};

} // namespace

// Corners run lower left, upper left, upper right, lower right, with y up. init relies on this
// order when it works out the node's size.
const std::unordered_map<ZUIElevatorToggleButtonType, ZUIElevatorToggleButtonProperties, EnumHash>
    g_elevatorToggleButtons{
        {ZUIElevatorToggleButtonType::Timer,
         Plate({{{0.0f, 28.96f}, {0.0f, 270.958f}, {850.637f, 262.958f}, {806.634f, 0.0f}}},
               {93.679f, 54.0f}, "mode_timer", {370.237f, 70.08f}, "TIMER")},
        {ZUIElevatorToggleButtonType::TimeAttack,
         Plate({{{0.0f, 0.0f}, {0.0f, 261.278f}, {809.274f, 235.278f}, {771.994f, 6.32f}}},
               {547.276f, 32.64f}, "mode_time_attack", {85.84f, 21.12f}, "TIME\nATTACK")},
        {ZUIElevatorToggleButtonType::LimitedLives,
         Plate({{{0.0f, 0.0f}, {0.0f, 251.678f}, {771.994f, 265.278f}, {734.715f, 23.92f}}},
               {62.32f, 48.0f}, "mode_limited_lives", {287.598f, 26.0f}, "LIMITED\nLIVES")},
    };

ZUIElevatorToggleButton*
ZUIElevatorToggleButton::create(const ZUIElevatorToggleButtonProperties& properties) {
    return Scena::createObject<ZUIElevatorToggleButton>(properties);
}

bool ZUIElevatorToggleButton::init(const ZUIElevatorToggleButtonProperties& properties) {
    if (!Node::init()) {
        return false;
    }
    m_properties = properties;
    const std::array<Scena::Vec2, 4>& corners = properties.corners;
    // The size reaches from the origin to the farthest right and upper corners, as the edges
    // slant. The timer gets max(850.637, 806.634) by max(270.958, 262.958), so 850.637 x 270.958.
    setContentSize({std::max(corners[2].x, corners[3].x), std::max(corners[1].y, corners[2].y)});
    setAnchorPoint({0.5f, 0.5f});
    m_container = Scena::Node::create();
    m_plate = Scena::DrawNode::create(2.0f);
    m_circle = Scena::Sprite::createWithSpriteFrameName("ele_button_circle_center.png");
    m_icon = Scena::Sprite::createWithSpriteFrameName(properties.icon);
    m_caption = Scena::Label::createWithTTF(properties.caption, kFont, kCaptionSize);
    auto* mouse = Scena::EventListenerMouse::create();
    auto* touch = Scena::EventListenerTouchOneByOne::create();
    // Every part is checked before the first is attached, so this failure leaves no child and no
    // registered listener behind.
    if (m_container == nullptr || m_plate == nullptr || m_circle == nullptr || m_icon == nullptr ||
        m_caption == nullptr || mouse == nullptr || touch == nullptr) {
        return false;
    }
    addChild(m_container);
    m_container->addChild(m_plate);
    m_circle->setPosition(properties.iconOffset + kIconCentre);
    m_container->addChild(m_circle);
    m_icon->setPosition(properties.iconOffset + kIconCentre);
    m_container->addChild(m_icon);
    // The offset is shifted by half of the measured text, so the position follows the caption's
    // size: a 400 x 100 text on the timer would go to (570.237, 120.08).
    const Scena::Size& caption = m_caption->getContentSize();
    m_caption->setPosition(Scena::Vec2(caption.width / 2.0f, caption.height / 2.0f) +
                           properties.captionOffset);
    m_container->addChild(m_caption);
    // Draws the polygon for the first time, so it must come after m_properties and all the parts
    // are set.
    SetFace(false);

    // The mouse's world location (y up, as touches) is what node spaces take.
    mouse->onMouseMove = [this](Scena::MouseEvent* event) { OnMouseMove(event->location); };
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [this](Scena::Touch* t) { return OnTouchBegan(t->location); };
    touch->onTouchEnded = [this](Scena::Touch* t) { OnTouchEnded(t->location); };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(mouse, this);
    getEventDispatcher().addEventListenerWithSceneGraphPriority(touch, this);
    return true;
}

// Redraws the parts for the given state and records it in m_on. It doesn't run the callback, so a
// face set from outside is not reported as a press.
void ZUIElevatorToggleButton::SetFace(bool on) {
    const ZUIElevatorToggleButtonProperties& p = m_properties;
    const Scena::Color3B& plate = on ? p.plateOn : p.plate;
    // Polygons add up in a draw node; without clearing, each flip would leave the former plate in
    // it.
    m_plate->clear();
    m_plate->drawPolygon(std::vector<Scena::Vec2>(p.corners.begin(), p.corners.end()),
                         ElevatorColour(plate), kBorder, ElevatorColour(plate));
    m_circle->setColor(on ? p.circleOn : p.circle);
    m_icon->setSpriteFrame(on ? p.iconOn : p.icon);
    const Scena::Color3B& text = on ? p.captionColourOn : p.captionColour;
    m_caption->setTextColor({text.r, text.g, text.b, 255});
    m_on = on;
}

// Changes the state as well as the look: m_on becomes false, so the next touch turns the switch
// on.
void ZUIElevatorToggleButton::SetButtonFaceNormal() {
    SetFace(false);
}

void ZUIElevatorToggleButton::SetButtonFaceToggled() {
    SetFace(true);
}

// A scaling still under way is stopped first, so that entering and leaving quickly doesn't leave
// two actions setting the same scale.
void ZUIElevatorToggleButton::ScaleContainer(float scale) {
    m_container->stopAllActions();
    m_container->runAction(Scena::ScaleTo::create(kHoverSeconds, scale));
}

void ZUIElevatorToggleButton::SetButtonFaceHover() {
    ScaleContainer(kHoverScale);
}

// Acts only when the pointer crosses the edge, so moving about inside the plate doesn't restart
// the scaling. Moves during a press are ignored; the first move after the release brings m_hovered
// up to date.
void ZUIElevatorToggleButton::OnMouseMove(const Scena::Vec2& location) {
    if (m_pressed) {
        return;
    }
    const bool inside = IsPointOnNode(*this, location);
    if (inside && !m_hovered) {
        m_hovered = true;
        ScaleContainer(kHoverScale);
    } else if (!inside && m_hovered) {
        ScaleContainer(1.0f);
        m_hovered = false;
    }
}

// A refused touch changes nothing. An accepted one flips m_on before the release confirms it, so
// IsOn already gives the new state while IsPressed is true.
bool ZUIElevatorToggleButton::OnTouchBegan(const Scena::Vec2& location) {
    if (!m_enabled || !IsPointOnNode(*this, location)) {
        return false;
    }
    SetFace(!m_on);
    m_pressed = true;
    return true;
}

// Starting from off, the touch has made m_on true: a release inside calls the callback with true,
// a release outside sets it back to false and calls nothing.
void ZUIElevatorToggleButton::OnTouchEnded(const Scena::Vec2& location) {
    if (!m_pressed) {
        return;
    }
    m_pressed = false;
    if (!IsPointOnNode(*this, location)) {
        // Nothing changed, so the plate shows its real state again.
        SetFace(!m_on);
        return;
    }
    // Runs last, with the press already cleared, so a callback that sets the face itself has the
    // final word.
    if (m_callback) {
        m_callback(m_on);
    }
}
