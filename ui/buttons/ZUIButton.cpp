/*
 * Implements a text button whose face is one filled rectangle, redrawn whenever its look changes.
 * Mouse and touch events arrive through the registered listeners, are hit-tested against the
 * button and passed to the state object, whose answer decides whether to redraw. A release on the
 * enabled button then runs the callback. The label has to exist before the layout, because its
 * size determines that of the button.
 */
#include "ui/buttons/ZUIButton.h"

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "ui/buttons/PointerHit.h"

#include <algorithm>

namespace {

constexpr Scena::Color4F kNormalFill{0.2f, 0.2f, 0.2f, 1.0f};
constexpr Scena::Color4F kHoverFill{1.0f, 0.5f, 0.0f, 1.0f};
constexpr Scena::Color4F kClickedFill{1.0f, 1.0f, 0.0f, 1.0f};
constexpr Scena::Color4F kDisabledFill{0.6f, 0.6f, 0.6f, 1.0f};

} // namespace

ZUIButton* ZUIButton::create(const std::string& text, const std::string& fontFile, float fontSize,
                             float minimumWidth, float minimumHeight) {
    return Scena::createObject<ZUIButton>(text, fontFile, fontSize, minimumWidth, minimumHeight);
}

bool ZUIButton::init(const std::string& text, const std::string& fontFile, float fontSize,
                     float minimumWidth, float minimumHeight) {
    if (!Widget::init()) {
        return false;
    }
    m_label = Scena::Label::createWithTTF(text, fontFile, fontSize);
    m_face = Scena::DrawNode::create(1.0f);
    if (m_label == nullptr || m_face == nullptr) {
        return false;
    }
    const Scena::Size& inner = m_label->getContentSize();
    // With a minimum width of 120, a text 100 wide gives max(120, 100 + 32) = 132, while a text 60
    // wide gives 120.
    const Scena::Size size(std::max(minimumWidth, inner.width + 2 * kMargin),
                           std::max(minimumHeight, inner.height + 2 * kMargin));
    setContentSize(size);
    setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
    addChild(m_face);
    m_label->setPosition(Scena::Vec2(size.width / 2, size.height / 2));
    addChild(m_label);
    // The handlers capture a bare this. That holds because m_listeners is the last member and so
    // is destroyed first, removing the listeners while the state and callback still exist.
    if (!m_listeners.Register(*this,
                              {[this](Scena::MouseEvent* event) { OnMouseMove(event); },
                               [this](Scena::Touch* touch) { return OnTouchBegan(touch); },
                               [this](Scena::Touch* touch) { OnTouchEnded(touch); },
                               [this](Scena::Touch* touch) { OnTouchCancelled(touch); }},
                              true)) {
        return false;
    }
    SetButtonFaceNormal();
    return true;
}

void ZUIButton::DrawFace(const Scena::Color4F& fill) {
    const Scena::Size& size = getContentSize();
    m_face->clear();
    m_face->drawSolidRect(Scena::Vec2(0, 0), Scena::Vec2(size.width, size.height), fill);
}

void ZUIButton::SetButtonFaceNormal() {
    // The resting look also serves as the disabled look, so SetEnabled must come before this call
    // in Enable and Disable.
    DrawFace(m_state.IsEnabled() ? kNormalFill : kDisabledFill);
}

void ZUIButton::SetButtonFaceHover() {
    DrawFace(kHoverFill);
}

void ZUIButton::SetButtonFaceClicked() {
    DrawFace(kClickedFill);
}

void ZUIButton::Enable() {
    m_state.SetEnabled(true);
    SetButtonFaceNormal();
}

void ZUIButton::Disable() {
    // The hover has to end before the button is disabled, because a disabled button ignores the
    // mouse and would keep its hover flag.
    m_state.MoveMouse(false);
    m_state.SetEnabled(false);
    SetButtonFaceNormal();
}

void ZUIButton::OnMouseMove(Scena::MouseEvent* event) {
    ShowHoverChange(*this, m_state.MoveMouse(IsPointOnNode(*this, event->location)));
}

bool ZUIButton::OnTouchBegan(Scena::Touch* touch) {
    if (!m_state.BeginPress(IsPointOnNode(*this, touch->location))) {
        return false;
    }
    SetButtonFaceClicked();
    return true;
}

void ZUIButton::OnTouchEnded(Scena::Touch* touch) {
    // EndPress clears the pressed flag even when the release is off the button, so a press never
    // outlasts its touch.
    if (!m_state.EndPress()) {
        return;
    }
    SetButtonFaceNormal();
    // The button may have been disabled during the press; it then turns grey and the callback does
    // not run.
    if (!m_state.IsEnabled() || !IsPointOnNode(*this, touch->location)) {
        return;
    }
    // A copy, and this button kept alive: the action may replace the scene that holds it.
    retain();
    if (auto callback = m_callback) {
        callback();
    }
    release();
}

void ZUIButton::OnTouchCancelled(Scena::Touch*) {
    // Without a press in progress the face is left as it is, which keeps a hover look intact.
    if (m_state.EndPress()) {
        SetButtonFaceNormal();
    }
}
