/*
 * Draws a slanted button that can grow in height, and turns pointer events into face changes,
 * sounds and callbacks. The face is a child of the surface, while the shadow is its sibling;
 * growing scales the face and the shadow but not the surface, so captions placed on it are not
 * stretched. m_expanded decides the normal colour and the resting place of both, so it is set
 * before anything is redrawn or moved. Callbacks run last, when the button's state is already the
 * new one.
 */
#include "frontend/screens/arcade/ZUISkewedExpandableButton.h"

#include "app/AudioEngineEx.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/DrawNode.h"
#include "ui/buttons/HoverChange.h"
#include "ui/buttons/PointerHit.h"

#include <algorithm>

namespace {

const char* const kPressSound = "sound/ui/button/press.mp3";
const char* const kRolloverSound = "sound/ui/button/rollover.mp3";
constexpr float kOutlineWidth = 5.0f;
constexpr float kFaceSeconds = 0.05f;
constexpr float kExpandSeconds = 0.1f;
// The outline is drawn around the corners, so the shape is pulled in by this much.
constexpr Scena::Vec2 kOutlineShift{-4.2f, -4.2f};

// Maps 0..255 to 0..1 with full alpha: 51 becomes 0.2.
Scena::Color4F Opaque(const Scena::Color3B& colour) {
    return {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1.0f};
}

} // namespace

ZUISkewedExpandableButton*
ZUISkewedExpandableButton::create(const ZUISkewedExpandableButtonProperties& style) {
    return Scena::createObject<ZUISkewedExpandableButton>(style);
}

bool ZUISkewedExpandableButton::init(const ZUISkewedExpandableButtonProperties& style) {
    m_style = style;
    if (!Node::init()) {
        return false;
    }
    PreloadAudio();
    const ZUISkewedExpandableButtonProperties& s = m_style;
    // The corners run bottom left, top left, top right, bottom right. The sideways lean is not
    // counted: (0,0), (20,100), (320,100), (300,0) give 300 by 100.
    const Scena::Size size(std::max(s.corner3.x - s.corner0.x, s.corner2.x - s.corner1.x),
                           std::max(s.corner1.y - s.corner0.y, s.corner2.y - s.corner3.y));
    setContentSize(size);
    setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
    m_outline = {s.corner0 + kOutlineShift, s.corner1 + kOutlineShift, s.corner2 + kOutlineShift,
                 s.corner3 + kOutlineShift};

    m_face = Scena::DrawNode::create(2.0f);
    m_surface = Scena::Node::create();
    m_shadow = Scena::DrawNode::create(2.0f);
    if (m_face == nullptr || m_surface == nullptr || m_shadow == nullptr) {
        return false;
    }
    // Needs m_face and m_outline, both ready by now.
    DrawFace(s.face);
    // This stays the collapsed size for good, as scaling leaves the content size alone. Expand and
    // Collapse both work the button's size out from it.
    m_face->setContentSize(size);
    m_face->setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
    m_surface->addChild(m_face);
    m_surface->setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
    m_shadow->drawPolygon(m_outline, Opaque(s.shadow), kOutlineWidth, Opaque(s.shadow));
    m_shadow->setContentSize(size);
    m_shadow->setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
    // Added before the surface so that the face is drawn over it.
    addChild(m_shadow);
    addChild(m_surface);

    m_collapsedSurface = Scena::Vec2(size.width / 2.0f, size.height / 2.0f);
    // The middle of the expanded box: a height of 100 and a factor of 3 give y = 150 in a box 300
    // tall.
    m_expandedSurface = Scena::Vec2(size.width / 2.0f, size.height * s.expandedHeightFactor / 2.0f);
    m_surface->setPosition(m_collapsedSurface);
    m_shadow->setPosition(m_collapsedSurface + s.offset);

    // A cancelled touch ends the press without a click: the system took the touch away.
    return m_listeners.Register(*this,
                                {[this](Scena::MouseEvent* event) { OnMouseMove(event); },
                                 [this](Scena::Touch* touch) { return OnTouchBegan(touch); },
                                 [this](Scena::Touch* touch) { OnTouchEnded(touch); },
                                 [this](Scena::Touch*) { EndPressWithoutClick(); }},
                                true);
}

void ZUISkewedExpandableButton::PreloadAudio() {
    AudioEngineEx::Preload(kPressSound);
    AudioEngineEx::Preload(kRolloverSound);
}

void ZUISkewedExpandableButton::AddSurfaceElement(Scena::Node* node) {
    m_surface->addChild(node);
}

// The node is folded here; the owner unfolds it, usually from the expanded callback.
void ZUISkewedExpandableButton::AddExpandSurfaceElement(Scena::Node* node) {
    node->setScaleY(0.0f);
    m_surface->addChild(node);
}

// The state, colour, positions and hit area change at once; only the scaling is left to the
// returned action. The caller has to run it, or the shape keeps its old height.
Scena::Action* ZUISkewedExpandableButton::Expand() {
    // Returns before the stopAllActions calls, so asking again during the growth lets it finish.
    // The zero delay gives the caller something to run in either case.
    if (m_expanded) {
        return Scena::DelayTime::create(0.0f);
    }
    m_shadow->stopAllActions();
    m_face->stopAllActions();
    const float factor = m_style.expandedHeightFactor;
    // Each half names its own target, so a single node can run the pair.
    Scena::Action* grow = Scena::Spawn::create(
        {Scena::TargetedAction::create(m_shadow, Scena::ScaleTo::create(kExpandSeconds, 1, factor)),
         Scena::TargetedAction::create(m_face, Scena::ScaleTo::create(kExpandSeconds, 1, factor))});
    const Scena::Size& face = m_face->getContentSize();
    // Clicks and hovers are tested against the new box straight away, before the 0.1 second growth
    // is over.
    setContentSize(Scena::Size(face.width, face.height * factor));
    m_expanded = true;
    SetButtonFaceNormal();
    // SetButtonFaceNormal has just started a slide to the new resting place; this stops it and
    // puts the surface there at once.
    RefreshPositions();
    // The owner's callback can already read the expanded content size, though the growth itself
    // has not started.
    RunUserCallback(m_expandedCallback);
    return grow;
}

// The mirror of Expand: it scales back to 1 and takes the size from the face, so repeated cycles
// gather no rounding error.
Scena::Action* ZUISkewedExpandableButton::Collapse() {
    if (!m_expanded) {
        return Scena::DelayTime::create(0.0f);
    }
    m_shadow->stopAllActions();
    m_face->stopAllActions();
    Scena::Action* shrink = Scena::Spawn::create(
        {Scena::TargetedAction::create(m_shadow, Scena::ScaleTo::create(kExpandSeconds, 1, 1)),
         Scena::TargetedAction::create(m_face, Scena::ScaleTo::create(kExpandSeconds, 1, 1))});
    setContentSize(m_face->getContentSize());
    m_expanded = false;
    SetButtonFaceNormal();
    RefreshPositions();
    RunUserCallback(m_collapsedCallback);
    return shrink;
}

void ZUISkewedExpandableButton::ExpandSelf() {
    // Expand runs first and clears the face's old actions, then the face carries the animation for
    // the shadow too. A later Expand or Collapse that changes the state therefore stops both
    // halves.
    m_face->runAction(Expand());
}

void ZUISkewedExpandableButton::CollapseSelf() {
    m_face->runAction(Collapse());
}

void ZUISkewedExpandableButton::RefreshPositions() {
    m_surface->stopAllActions();
    m_surface->setPosition(SurfacePosition());
    m_shadow->setPosition(SurfacePosition() + m_style.offset);
}

void ZUISkewedExpandableButton::Enable() {
    m_enabled = true;
    SetButtonFaceNormal();
}

void ZUISkewedExpandableButton::Disable() {
    m_enabled = false;
    SetButtonFaceDisabled();
}

void ZUISkewedExpandableButton::DrawFace(const Scena::Color3B& colour) {
    m_faceColour = colour;
    // The draw node keeps what was drawn before, so without this the old colours would pile up
    // under the new one.
    m_face->clear();
    m_face->drawPolygon(m_outline, Opaque(colour), kOutlineWidth, Opaque(colour));
}

void ZUISkewedExpandableButton::MoveSurface(const Scena::Vec2& to) {
    // Press and release can follow each other within 0.05 seconds; the older slide must not
    // compete with the newer one.
    m_surface->stopAllActions();
    m_surface->runAction(Scena::MoveTo::create(kFaceSeconds, to));
}

void ZUISkewedExpandableButton::SetButtonFaceNormal() {
    DrawFace(m_expanded ? m_style.faceExpanded : m_style.face);
    MoveSurface(SurfacePosition());
}

void ZUISkewedExpandableButton::SetButtonFaceHover() {
    DrawFace(m_style.hover);
    AudioEngineEx::Get().PlayEffect(kRolloverSound, 1.0f, 1.0f);
}

void ZUISkewedExpandableButton::SetButtonFaceClicked() {
    DrawFace(m_style.clicked);
    // The shadow rests at the same offset, so the face slides exactly onto it and looks pushed in.
    MoveSurface(SurfacePosition() + m_style.offset);
    AudioEngineEx::Get().PlayEffect(kPressSound, 1.0f, 1.0f);
}

void ZUISkewedExpandableButton::SetButtonFaceDisabled() {
    DrawFace(m_style.disabled);
}

void ZUISkewedExpandableButton::RunUserCallback(const std::function<void()>& callback) {
    // A copy: the callback may replace itself or let go of this button.
    if (auto call = callback) {
        call();
    }
}

void ZUISkewedExpandableButton::OnMouseMove(Scena::MouseEvent* event) {
    // In world coordinates: the view's y runs downwards and would mirror the box.
    const bool over = IsPointOnNode(*this, event->location);
    switch (HoverChangeOf(m_enabled, false, m_hovering, over)) {
    case HoverChange::Entered:
        // Set before the callback, so that IsHovered is already true when the owner asks. The Left
        // case likewise clears it first.
        m_hovering = true;
        SetButtonFaceHover();
        RunUserCallback(m_hoverCallback);
        break;
    case HoverChange::Left:
        SetButtonFaceNormal();
        m_hovering = false;
        RunUserCallback(m_hoverEndCallback);
        break;
    case HoverChange::None:
        break;
    }
}

// Only an enabled button hit inside its box takes the touch; m_pressed then marks it as waiting
// for a release.
bool ZUISkewedExpandableButton::OnTouchBegan(Scena::Touch* touch) {
    if (!m_enabled || !IsPointOnNode(*this, touch->location)) {
        return false;
    }
    SetButtonFaceClicked();
    m_pressed = true;
    return true;
}

void ZUISkewedExpandableButton::OnTouchEnded(Scena::Touch* touch) {
    // A press already ended by EndPressWithoutClick makes no click when a release still arrives.
    if (!m_pressed) {
        return;
    }
    SetButtonFaceNormal();
    m_hovering = false;
    m_pressed = false;
    // Sliding off before letting go restores the normal face but does not click.
    if (IsPointOnNode(*this, touch->location)) {
        // The click callback may remove this button from its parent; the extra reference keeps it
        // alive until the call has returned.
        retain();
        RunUserCallback(m_clickCallback);
        release();
    }
}

void ZUISkewedExpandableButton::EndPressWithoutClick() {
    // The carousel calls this on all its buttons after a drag; those not pressed are neither
    // redrawn nor moved.
    if (!m_pressed) {
        return;
    }
    SetButtonFaceNormal();
    m_hovering = false;
    m_pressed = false;
}
