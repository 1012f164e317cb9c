/*
 * A press is accepted in OnTouchBegan and remembered in m_pressed; if the release also lands on
 * the switch, Toggle flips m_on through SetOn and reports it. SetOn swaps the track picture and
 * moves the thumb to the spot ThumbRest computes. The thumb is made in init, which must succeed
 * before either of these is called.
 */
#include "ui/widgets/ZUIToggleButton.h"

#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "ui/buttons/PointerHit.h"
#include "ui/widgets/FrameSprite.h"

#include <algorithm>

ZUIToggleButton* ZUIToggleButton::create(const std::string& thumbFrame) {
    return Scena::createObject<ZUIToggleButton>(thumbFrame);
}

bool ZUIToggleButton::init(const std::string& thumbFrame) {
    if (!initWithSpriteFrameName(kOffFrame) && !Sprite::init()) {
        return false;
    }
    m_thumb = CreateFrameSprite(thumbFrame);
    if (m_thumb == nullptr) {
        return false;
    }
    // The thumb is as tall as the track, whatever size its picture was drawn at.
    const Scena::Size& thumb = m_thumb->getContentSize();
    const Scena::Size& track = getContentSize();
    // The scale only shrinks: a track 40 high and a thumb 80 high give 0.5, while a thumb 20 high
    // stays at 1.
    if (thumb.height > 0.0f && track.height > 0.0f) {
        m_thumb->setScale(std::min(track.height / thumb.height, 1.0f));
    }
    addChild(m_thumb);
    m_thumb->setPosition(ThumbRest(false));
    return m_listeners.Register(*this,
                                {[](Scena::MouseEvent*) {},
                                 [this](Scena::Touch* touch) { return OnTouchBegan(touch); },
                                 [this](Scena::Touch* touch) { OnTouchEnded(touch); },
                                 [this](Scena::Touch*) { m_pressed = false; }},
                                true);
}

// Insets by half the scaled thumb width: with a track 100 wide and a thumb 80 wide at scale 0.5,
// off gives x 20 and on gives x 80.
Scena::Vec2 ZUIToggleButton::ThumbRest(bool on) const {
    const Scena::Size& track = getContentSize();
    const float half = m_thumb->getContentSize().width * m_thumb->getScaleX() / 2.0f;
    return {on ? track.width - half : half, track.height / 2.0f};
}

void ZUIToggleButton::SetOn(bool on, bool animated) {
    m_on = on;
    setSpriteFrame(on ? kOnFrame : kOffFrame);
    // An earlier slide still running would pull the thumb towards its old end.
    m_thumb->stopAllActions();
    if (animated) {
        m_thumb->runAction(
            Scena::EaseOut::create(Scena::MoveTo::create(kSlideSeconds, ThumbRest(on)), 2.0f));
    } else {
        m_thumb->setPosition(ThumbRest(on));
    }
}

void ZUIToggleButton::Toggle() {
    SetOn(!m_on, true);
    if (m_callback) {
        // Runs a copy, so the callback may call SetCallback without destroying the function being
        // executed.
        auto callback = m_callback;
        callback(m_on);
    }
}

bool ZUIToggleButton::OnTouchBegan(Scena::Touch* touch) {
    m_pressed = isVisible() && IsPointOnNode(*this, touch->location);
    return m_pressed;
}

void ZUIToggleButton::OnTouchEnded(Scena::Touch* touch) {
    if (!m_pressed) {
        return;
    }
    m_pressed = false;
    if (IsPointOnNode(*this, touch->location)) {
        Toggle();
    }
}
