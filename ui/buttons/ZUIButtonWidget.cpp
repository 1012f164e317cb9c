/*
 * Wraps a content node in a button with an irregular four-cornered face. SetWidth builds the
 * polygon and resizes the button; until then the face stays empty, since DrawFace has nothing to
 * draw. Pointer events pass through the state object, which decides on the looks and on whether a
 * release counts. The active flag is separate from the enabled one: it makes the resting face
 * visible and holds back the entry's action, but not the UI callback.
 */
#include "ui/buttons/ZUIButtonWidget.h"

#include "engine/nodes/DrawNode.h"
#include "foundation/utilities/EasyRandom.h"
#include "ui/buttons/PointerHit.h"

#include <algorithm>

namespace {

constexpr float kOutlineWidth = 6.0f;
// Room around the content before SetWidth gives the face its own size.
constexpr float kContentMargin = 12.0f;
// How far each corner of the face is pushed out, at random.
constexpr float kCornerJitterLow = 3.0f;
constexpr float kCornerJitterHigh = 6.0f;

constexpr Scena::Color4F kNormalFill{102.0f / 255.0f, 102.0f / 255.0f, 102.0f / 255.0f, 1.0f};
constexpr Scena::Color4F kHoverFill{1.0f, 0.5f, 0.0f, 1.0f};
constexpr Scena::Color4F kClickedFill{1.0f, 1.0f, 0.0f, 1.0f};
constexpr Scena::Color4F kDisabledFill{0.65f, 0.65f, 0.65f, 1.0f};
constexpr Scena::Color4F kWhiteFill{1.0f, 1.0f, 1.0f, 1.0f};

// Maps each channel from 0..255 to 0..1, so 255 becomes 1.0 and 51 becomes 0.2.
Scena::Color4F ToFloats(const Scena::Color4B& colour) {
    return {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f};
}

} // namespace

ZUIButtonWidget* ZUIButtonWidget::create(Scena::Node* content, const Scena::Color4B& colour) {
    return Scena::createObject<ZUIButtonWidget>(content, colour);
}

bool ZUIButtonWidget::init(Scena::Node* content, const Scena::Color4B& colour) {
    if (content == nullptr || !Widget::init()) {
        return false;
    }
    m_content = content;
    m_colour = colour;
    m_face = Scena::DrawNode::create(2.0f);
    if (m_face == nullptr) {
        return false;
    }
    addChild(m_face);
    const Scena::Size& inner = m_content->getContentSize();
    setContentSize(Scena::Size(inner.width + kContentMargin, inner.height + kContentMargin));
    addChild(m_content);
    Centre();
    // Touch swallowing starts off and is switched on by Enable, although the state already accepts
    // presses.
    if (!m_listeners.Register(*this,
                              {[this](Scena::MouseEvent* event) { OnMouseMove(event); },
                               [this](Scena::Touch* touch) { return OnTouchBegan(touch); },
                               [this](Scena::Touch* touch) { OnTouchEnded(touch); },
                               [this](Scena::Touch* touch) { OnTouchCancelled(touch); }},
                              false)) {
        return false;
    }
    SetButtonFaceNormal();
    return true;
}

// The polygon's coordinates lie around the origin, so placing the face node at the centre lines it
// up with the content. Run this again after each change of the content size.
void ZUIButtonWidget::Centre() {
    const Scena::Size& size = getContentSize();
    const Scena::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    m_content->setPosition(centre);
    m_face->setPosition(centre);
}

// Each call picks new random corners and returns the button to its resting look.
void ZUIButtonWidget::SetWidth(float width) {
    const Scena::Size& inner = m_content->getContentSize();
    const float halfWidth = std::max(width, inner.width) / 2.0f;
    const float halfHeight = inner.height / 2.0f;
    // Two offsets for each corner, one for x and one for y.
    float r[8];
    for (float& offset : r) {
        offset = Zavediduver::EasyRandom::RandFloat(kCornerJitterLow, kCornerJitterHigh);
    }
    // The bottom-left corner's y moves in while every other coordinate moves out.
    m_facePolygon = {
        {-halfWidth - r[0], -halfHeight + r[1]},
        {-halfWidth - r[2], halfHeight + r[3]},
        {halfWidth + r[4], halfHeight + r[5]},
        {halfWidth + r[6], -halfHeight - r[7]},
    };
    m_face->clear();
    m_face->drawPolygon(m_facePolygon, kWhiteFill, kOutlineWidth, ToFloats(m_colour));

    const std::vector<Scena::Vec2>& p = m_facePolygon;
    // The widest and tallest edges set the size. With width 100, content 80 by 40 and all offsets
    // 4, x runs from -54 to 54, so the span is 108; the left edge is 24 + 16 = 40 high and the
    // right one 24 + 24 = 48, giving 108 by 48.
    const float span = std::max(p[3].x - p[0].x, p[2].x - p[1].x);
    const float height = std::max(p[1].y - p[0].y, p[2].y - p[3].y);
    setContentSize(Scena::Size(std::max(width, span), height));
    Centre();
    SetButtonFaceNormal();
}

void ZUIButtonWidget::DrawFace(const Scena::Color4F& fill, bool visible) {
    m_face->clear();
    // The face was cleared above, so an invisible one simply stays empty.
    if (visible && !m_facePolygon.empty()) {
        m_face->drawPolygon(m_facePolygon, fill, kOutlineWidth, ToFloats(m_colour));
    }
}

void ZUIButtonWidget::SetButtonFaceNormal() {
    DrawFace(kNormalFill, m_active);
}

void ZUIButtonWidget::SetButtonFaceHover() {
    DrawFace(kHoverFill, true);
}

void ZUIButtonWidget::SetButtonFaceClicked() {
    DrawFace(kClickedFill, true);
}

void ZUIButtonWidget::SetButtonFaceDisabled() {
    DrawFace(kDisabledFill, false);
}

// Needs a successful init, since the touch listener is used unchecked. The active flag that
// Disable cleared is not restored.
void ZUIButtonWidget::Enable() {
    m_state.SetEnabled(true);
    m_listeners.GetTouch()->setSwallowTouches(true);
}

void ZUIButtonWidget::Disable() {
    m_state.SetEnabled(false);
    // Cleared before the redraw, so that the resting look comes out empty.
    m_active = false;
    SetButtonFaceNormal();
    m_listeners.GetTouch()->setSwallowTouches(false);
}

void ZUIButtonWidget::SetButtonActive() {
    m_active = true;
    SetButtonFaceNormal();
}

void ZUIButtonWidget::OnMouseMove(Scena::MouseEvent* event) {
    ShowHoverChange(*this, m_state.MoveMouse(IsPointOnNode(*this, event->location)));
}

bool ZUIButtonWidget::OnTouchBegan(Scena::Touch* touch) {
    // A refused touch returns false without changing the face or an earlier press.
    if (!m_state.BeginPress(IsPointOnNode(*this, touch->location))) {
        return false;
    }
    SetButtonFaceClicked();
    return true;
}

void ZUIButtonWidget::OnTouchEnded(Scena::Touch* touch) {
    if (!m_state.EndPress()) {
        return;
    }
    // Redrawn before the callbacks run, so that a look they set, for example through
    // SetButtonActive, is not overwritten.
    SetButtonFaceNormal();
    if (!IsPointOnNode(*this, touch->location)) {
        return;
    }
    // Copies, and this button kept alive: either action may replace itself or let go of it.
    retain();
    // An active button skips this action but still runs the UI callback.
    if (auto callback = m_callback; callback && !m_active) {
        callback();
    }
    // Read only after the action has returned, so a UI callback that the action has just set is
    // the one that runs.
    if (auto uiCallback = m_uiCallback) {
        uiCallback();
    }
    release();
}

void ZUIButtonWidget::OnTouchCancelled(Scena::Touch*) {
    // Only a press in progress resets the look; otherwise the hover face stays.
    if (m_state.EndPress()) {
        SetButtonFaceNormal();
    }
}
