/*
 * Builds an icon button from three sprites and drives its look from mouse and touch input. init
 * copies the style, stacks shadow, face and icon, then registers the four input handlers. Each
 * handler first asks m_state whether the event changes anything; a press or release then goes
 * through a SetButtonFace method, which tints the sprites and slides the face between its rest
 * position and the shadow. Those methods change the look only and leave m_state alone.
 */
#include "ui/buttons/ZUICoreButton.h"

#include "app/AudioEngineEx.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"
#include "ui/buttons/PointerHit.h"
#include "ui/widgets/FrameSprite.h"

namespace {

const char* const kFaceFrame = "core_button.png";
const char* const kPressSound = "sound/ui/button/press.mp3";
constexpr float kFaceMoveSeconds = 0.03f;

} // namespace

ZUICoreButton* ZUICoreButton::create(const ZUICoreButtonProperties& properties,
                                     const std::string& iconFrameName) {
    return Scena::createObject<ZUICoreButton>(properties, iconFrameName);
}

bool ZUICoreButton::init(const ZUICoreButtonProperties& properties,
                         const std::string& iconFrameName) {
    m_properties = properties;
    m_iconFrameName = iconFrameName;
    if (!Node::init()) {
        return false;
    }
    AudioEngineEx::Preload(kPressSound);
    m_face = CreateFrameSprite(kFaceFrame);
    m_shadow = CreateFrameSprite(kFaceFrame);
    m_icon = CreateFrameSprite(m_iconFrameName);
    // Tint and the layout below dereference all three sprites, so a missing picture has to fail
    // init here.
    if (m_face == nullptr || m_shadow == nullptr || m_icon == nullptr) {
        return false;
    }
    m_shadow->setColor(m_properties.shadow);
    Tint(m_properties.faceNormal, m_properties.iconNormal);
    addChild(m_shadow);
    addChild(m_face);
    // As a child of the face the icon moves with it on a press, so MoveFace handles one node only.
    // Its colour is set separately in Tint.
    m_face->addChild(m_icon);

    const Scena::Size& size = m_face->getContentSize();
    setContentSize(size);
    setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
    // The button takes the size of the face, so this one point is the centre of both: a 200 by 100
    // face gives (100, 50). That is why it also centres the icon inside the face.
    m_restPosition = Scena::Vec2(size.width / 2.0f, size.height / 2.0f);
    m_face->setPosition(m_restPosition);
    m_shadow->setPosition(m_restPosition + m_properties.offset);
    m_icon->setPosition(m_restPosition);

    return m_listeners.Register(*this,
                                {[this](Scena::MouseEvent* event) { OnMouseMove(event); },
                                 [this](Scena::Touch* touch) { return OnTouchBegan(touch); },
                                 [this](Scena::Touch* touch) { OnTouchEnded(touch); },
                                 [this](Scena::Touch* touch) { OnTouchCancelled(touch); }},
                                true);
}

void ZUICoreButton::Tint(const Scena::Color3B& face, const Scena::Color3B& icon) {
    m_face->setColor(face);
    m_icon->setColor(icon);
}

void ZUICoreButton::MoveFace(const Scena::Vec2& to) {
    // A quick tap starts the return move while the press move may still be running. Stopping the
    // old one first leaves a single move in charge of the position.
    m_face->stopAllActions();
    m_face->runAction(Scena::MoveTo::create(kFaceMoveSeconds, to));
}

void ZUICoreButton::SetButtonFaceNormal() {
    Tint(m_properties.faceNormal, m_properties.iconNormal);
    MoveFace(m_restPosition);
}

void ZUICoreButton::SetButtonFaceHover() {
    Tint(m_properties.faceHover, m_properties.iconHover);
}

void ZUICoreButton::SetButtonFaceClicked() {
    Tint(m_properties.faceClicked, m_properties.iconClicked);
    MoveFace(m_restPosition + m_properties.offset);
    AudioEngineEx::Get().PlayEffect(kPressSound, 1.0f, 1.0f);
}

void ZUICoreButton::SetButtonFaceDisabled() {
    Tint(m_properties.faceDisabled, m_properties.iconDisabled);
}

void ZUICoreButton::OnMouseMove(Scena::MouseEvent* event) {
    ShowHoverChange(*this, m_state.MoveMouse(IsPointOnNode(*this, event->location)));
}

bool ZUICoreButton::OnTouchBegan(Scena::Touch* touch) {
    // A refused press returns false, so the touch is not claimed and neither look nor sound
    // changes.
    if (!m_state.BeginPress(IsPointOnNode(*this, touch->location))) {
        return false;
    }
    SetButtonFaceClicked();
    return true;
}

void ZUICoreButton::OnTouchEnded(Scena::Touch* touch) {
    if (!m_state.EndPress()) {
        return;
    }
    // The look is restored before the callback runs, because the callback may let go of the button
    // and no member can be relied on after it.
    SetButtonFaceNormal();
    if (IsPointOnNode(*this, touch->location) && m_callback) {
        // A copy: the callback may replace itself or let go of this button.
        auto callback = m_callback;
        callback();
    }
}

void ZUICoreButton::OnTouchCancelled(Scena::Touch*) {
    if (m_state.EndPress()) {
        SetButtonFaceNormal();
    }
}
