/*
 * Draws a slanted push button as a filled polygon over its shadow and turns mouse and touch input
 * into looks, sounds and callbacks. init shifts the corners, draws both shapes and registers the
 * handlers, which then work through the SetButtonFace methods. The hovered and pressed flags link
 * the handlers: a press sets m_pressed, and a release or cancel that finds it clear does nothing.
 * Where the button is still needed after a user callback, it is retained around the call.
 */
#include "ui/buttons/ZUISkewedRectButton.h"

#include "app/AudioEngineEx.h"
#include "engine/actions/IntervalActions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/DrawNode.h"
#include "ui/buttons/HoverChange.h"
#include "ui/buttons/PointerHit.h"

#include <algorithm>

namespace {

const char* const kPressSound = "sound/ui/button/press.mp3";
const char* const kRolloverSound = "sound/ui/button/rollover.mp3";
constexpr float kOutlineWidth = 5.0f;
constexpr float kFaceSeconds = 0.05f;
constexpr float kExpandedScale = 1.2f;
// The outline is drawn around the corners, so the shape is pulled in by this much.
constexpr Scena::Vec2 kOutlineShift{-4.2f, -4.2f};
// The face's move and scale each replace their own kind only: two moves at once would add up.
constexpr int kFaceMoveTag = 0x5E01;
// Different from the move tag, so that a press during the hover growth can start its move without
// cutting the scale short.
constexpr int kFaceScaleTag = 0x5E02;

// Maps each channel from 0..255 to 0..1, so 51 becomes 0.2, with full alpha.
Scena::Color4F Opaque(const Scena::Color3B& colour) {
    return {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1.0f};
}

} // namespace

ZUISkewedRectButton* ZUISkewedRectButton::create(const ZUISkewedRectButtonProperties& properties) {
    return Scena::createObject<ZUISkewedRectButton>(properties);
}

bool ZUISkewedRectButton::init(const ZUISkewedRectButtonProperties& properties) {
    m_properties = properties;
    if (!Node::init()) {
        return false;
    }
    const ZUISkewedRectButtonProperties& p = m_properties;
    // Takes the larger horizontal span of the bottom and top edges and the larger vertical span of
    // the left and right edges. Corners (10, 0), (5, 68), (125, 75), (113, 3) give widths 103 and
    // 120 and heights 68 and 72, so the size is 120 by 72.
    const Scena::Size size(std::max(p.corner3.x - p.corner0.x, p.corner2.x - p.corner1.x),
                           std::max(p.corner1.y - p.corner0.y, p.corner2.y - p.corner3.y));
    setContentSize(size);
    setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
    // The stored polygon is already shifted: a corner at (10, 0) is kept as (5.8, -4.2). DrawShape
    // and GetPolygon both use these values, not the ones in the style.
    m_polygon = {p.corner0 + kOutlineShift, p.corner1 + kOutlineShift, p.corner2 + kOutlineShift,
                 p.corner3 + kOutlineShift};

    m_face = Scena::DrawNode::create(2.0f);
    m_shadow = Scena::DrawNode::create(2.0f);
    if (m_face == nullptr || m_shadow == nullptr) {
        return false;
    }
    DrawShape(*m_face, p.face);
    DrawShape(*m_shadow, p.shadow);
    for (Scena::DrawNode* node : {m_face, m_shadow}) {
        // The anchor is a fraction of the content size, so the draw nodes need a size for the
        // centre anchor to count. The face then also scales about its middle.
        node->setContentSize(size);
        node->setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
    }
    addChild(m_shadow);
    addChild(m_face);
    m_restPosition = Scena::Vec2(size.width / 2.0f, size.height / 2.0f);
    m_face->setPosition(m_restPosition);
    m_shadow->setPosition(m_restPosition + p.offset);

    return m_listeners.Register(*this,
                                {[this](Scena::MouseEvent* event) { OnMouseMove(event); },
                                 [this](Scena::Touch* touch) { return OnTouchBegan(touch); },
                                 [this](Scena::Touch* touch) { OnTouchEnded(touch); },
                                 [this](Scena::Touch* touch) { OnTouchCancelled(touch); }},
                                true);
}

void ZUISkewedRectButton::AddSurfaceElement(Scena::Node* node) {
    m_face->addChild(node);
}

void ZUISkewedRectButton::Enable() {
    m_enabled = true;
    // Besides the look this clears the hovered and pressed flags, so enabling the button during a
    // press drops that press: its release runs no callback.
    SetButtonFaceNormal();
}

void ZUISkewedRectButton::Disable() {
    m_enabled = false;
    SetButtonFaceDisabled();
}

void ZUISkewedRectButton::SetSwallowTouches(bool on) {
    m_listeners.GetTouch()->setSwallowTouches(on);
}

void ZUISkewedRectButton::SetTouchEventToFixedPriority(int priority) {
    Scena::EventDispatcher& dispatcher = getEventDispatcher();
    Scena::EventListenerTouchOneByOne* listener = m_listeners.GetTouch();
    dispatcher.removeEventListener(listener);
    dispatcher.addEventListenerWithFixedPriority(listener, priority);
    m_registeredWithFixedPriority = true;
}

void ZUISkewedRectButton::DrawShape(Scena::DrawNode& node, const Scena::Color3B& colour) {
    // Drawing adds to what the node already holds, so without this each change of look would pile
    // another polygon on the old ones.
    node.clear();
    node.drawPolygon(m_polygon, Opaque(colour), kOutlineWidth, Opaque(colour));
}

void ZUISkewedRectButton::MoveFace(const Scena::Vec2& to) {
    m_face->stopActionByTag(kFaceMoveTag);
    Scena::Action* move = Scena::MoveTo::create(kFaceSeconds, to);
    move->setTag(kFaceMoveTag);
    m_face->runAction(move);
}

void ZUISkewedRectButton::ScaleFace(float scale) {
    m_face->stopActionByTag(kFaceScaleTag);
    Scena::Action* action = Scena::ScaleTo::create(kFaceSeconds, scale);
    action->setTag(kFaceScaleTag);
    m_face->runAction(action);
}

// Also the place where a press or hover ends: the handlers rely on it to clear both flags. The
// scale is reset only with expand on.
void ZUISkewedRectButton::SetButtonFaceNormal() {
    DrawShape(*m_face, m_properties.face);
    MoveFace(m_restPosition);
    if (m_expand) {
        ScaleFace(1.0f);
    }
    m_hovered = false;
    m_pressed = false;
}

void ZUISkewedRectButton::SetButtonFaceHover() {
    DrawShape(*m_face, m_properties.hover);
    if (m_expand) {
        ScaleFace(kExpandedScale);
    }
    AudioEngineEx::Get().PlayEffect(kRolloverSound, 1.0f, 1.0f);
}

// Sets m_pressed itself, unlike the hover look, whose flag is set by OnMouseMove. Calling this
// directly therefore counts as a press.
void ZUISkewedRectButton::SetButtonFaceClicked() {
    DrawShape(*m_face, m_properties.clicked);
    MoveFace(m_restPosition + m_properties.offset);
    AudioEngineEx::Get().PlayEffect(kPressSound, 1.0f, 1.0f);
    m_pressed = true;
}

void ZUISkewedRectButton::SetButtonFaceDisabled() {
    DrawShape(*m_face, m_properties.disabled);
}

void ZUISkewedRectButton::RunUserCallback(const std::function<void()>& callback) {
    // A copy: the callback may replace itself or let go of this button.
    if (auto call = callback) {
        call();
    }
}

void ZUISkewedRectButton::OnMouseMove(Scena::MouseEvent* event) {
    switch (HoverChangeOf(m_enabled, m_pressed, m_hovered, IsPointOnNode(*this, event->location))) {
    case HoverChange::Entered:
        // Set before the callback, which can then see the button as hovered. Nothing here uses the
        // button after the callback, so this case needs no retain.
        m_hovered = true;
        SetButtonFaceHover();
        RunUserCallback(m_hoverCallback);
        break;
    case HoverChange::Left:
        SetButtonFaceNormal();
        // The flag is written once more after the callback, which may have dropped the last
        // reference to the button. The second write leaves it false whatever the callback did to
        // it.
        retain();
        RunUserCallback(m_hoverEndCallback);
        m_hovered = false;
        release();
        break;
    case HoverChange::None:
        break;
    }
}

bool ZUISkewedRectButton::OnTouchBegan(Scena::Touch* touch) {
    if (!m_enabled || !IsPointOnNode(*this, touch->location)) {
        return false;
    }
    SetButtonFaceClicked();
    return true;
}

void ZUISkewedRectButton::OnTouchEnded(Scena::Touch* touch) {
    if (!m_pressed) {
        return;
    }
    SetButtonFaceNormal();
    // Tested before the callbacks run, since they may move the button or take it out of the scene.
    const bool inside = IsPointOnNode(*this, touch->location);
    retain();
    // Runs on every completed press, even if no hover began, as with a touch and no mouse. A
    // hover-end callback must cope with having had no matching hover callback.
    RunUserCallback(m_hoverEndCallback);
    if (inside) {
        RunUserCallback(m_callback);
    }
    release();
}

void ZUISkewedRectButton::OnTouchCancelled(Scena::Touch*) {
    if (!m_pressed) {
        return;
    }
    // Clears m_pressed, so a further end or cancel event returns early and the hover-end callback
    // runs once per press.
    SetButtonFaceNormal();
    retain();
    RunUserCallback(m_hoverEndCallback);
    release();
}
