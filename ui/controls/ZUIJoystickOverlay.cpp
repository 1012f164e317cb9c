/*
 * Turns raw touches into a movement direction and button presses. init hooks one listener to the
 * touch handlers, which share the two stored finger ids: OnTouchBegan fills them, OnTouchMoved
 * acts on the joystick's finger alone, and OnTouchEnded empties them. Directions go out through
 * ReportDirection after the joystick has been updated, so the callback gets the current state.
 * Either callback may be left unset.
 */
#include "ui/controls/ZUIJoystickOverlay.h"

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "ui/controls/ZUIJoystick.h"
#include "ui/widgets/FrameSprite.h"

namespace {

const char* const kButtonRingFrame = "joystick_perimeter.png";

} // namespace

ZUIJoystickOverlay* ZUIJoystickOverlay::create() {
    return Scena::createObject<ZUIJoystickOverlay>();
}

ZUIJoystickOverlay::~ZUIJoystickOverlay() {
    // The listener's functions capture this overlay, so it is taken off the dispatcher before the
    // reference held since init is given up.
    if (m_listener != nullptr) {
        getEventDispatcher().removeEventListener(m_listener);
        m_listener->release();
    }
}

bool ZUIJoystickOverlay::init() {
    if (!Node::init()) {
        return false;
    }
    m_joystick = ZUIJoystick::create();
    m_listener = Scena::EventListenerTouchAllAtOnce::create();
    if (m_joystick == nullptr || m_listener == nullptr) {
        // Not retained yet, so the destructor must not find it and release it.
        m_listener = nullptr;
        return false;
    }
    m_joystick->setVisible(false);
    addChild(m_joystick);
    m_listener->retain();
    m_listener->onTouchesBegan = [this](const std::vector<Scena::Touch*>& touches) {
        OnTouchBegan(touches);
    };
    m_listener->onTouchesMoved = [this](const std::vector<Scena::Touch*>& touches) {
        OnTouchMoved(touches);
    };
    m_listener->onTouchesEnded = [this](const std::vector<Scena::Touch*>& touches) {
        OnTouchEnded(touches);
    };
    m_listener->onTouchesCancelled = m_listener->onTouchesEnded;
    getEventDispatcher().addEventListenerWithSceneGraphPriority(m_listener, this);
    return true;
}

void ZUIJoystickOverlay::ReportDirection() {
    // Calling a copy keeps the function alive even if the call replaces the stored one.
    if (auto callback = m_moveCallback) {
        callback(m_joystick->GetScaledDirection());
    }
}

void ZUIJoystickOverlay::MoveJoystickIfOutOfBounds(const Scena::Vec2& location) {
    const Scena::Vec2 point = convertToNodeSpace(location);
    const Scena::Rect box = m_joystick->getBoundingBox();
    if (box.containsPoint(point)) {
        return;
    }
    const Scena::Vec2 position = m_joystick->getPosition();
    const Scena::Vec2 towards = point - position;
    // With the joystick at (100, 100), a box 200 wide and the point at (400, 100), the distance is
    // 300 and the step 300 - 100 = 200, which puts the joystick at (300, 100).
    m_joystick->setPosition(position +
                            towards.getNormalized() * (towards.length() - box.size.width / 2.0f));
}

void ZUIJoystickOverlay::OnTouchBegan(const std::vector<Scena::Touch*>& touches) {
    if (touches.empty()) {
        return;
    }
    // Kept alive through the callback, which may take the overlay away.
    retain();
    // Tested before the joystick finger is recorded below; in the other order a lone first finger
    // would count as the button too. With the joystick free, touches[0] is left for it and
    // touches[1] becomes the button. Further fingers are ignored while both ids are taken.
    if ((m_joystickTouch || touches.size() >= 2) && !m_buttonTouch) {
        const Scena::Touch* button = m_joystickTouch ? touches[0] : touches[1];
        m_buttonTouch = button->id;
        m_buttonRing = CreateFrameSprite(kButtonRingFrame);
        if (m_buttonRing != nullptr) {
            addChild(m_buttonRing);
            m_buttonRing->setPosition(convertToNodeSpace(button->location));
        }
        if (auto callback = m_buttonPressCallback) {
            callback();
        }
    }
    if (!m_joystickTouch) {
        const Scena::Touch* first = touches[0];
        m_joystick->setVisible(true);
        m_joystick->setPosition(convertToNodeSpace(first->location));
        m_joystick->Reset();
        m_joystickTouch = first->id;
    }
    release();
}

void ZUIJoystickOverlay::OnTouchMoved(const std::vector<Scena::Touch*>& touches) {
    if (!m_joystickTouch) {
        return;
    }
    retain();
    for (const Scena::Touch* touch : touches) {
        if (m_joystickTouch && touch->id == *m_joystickTouch) {
            m_joystick->Follow(touch->location);
            // The drag follows the line from the joystick to the finger, so the nub placed by
            // Follow still points the right way.
            MoveJoystickIfOutOfBounds(touch->location);
            ReportDirection();
        }
    }
    release();
}

void ZUIJoystickOverlay::OnTouchEnded(const std::vector<Scena::Touch*>& touches) {
    retain();
    for (const Scena::Touch* touch : touches) {
        if (m_joystickTouch && touch->id == *m_joystickTouch) {
            m_joystick->setVisible(false);
            m_joystickTouch.reset();
            // The nub must be back at the centre before the report, which then carries (0, 0) and
            // tells the receiver that the movement is over.
            m_joystick->Reset();
            ReportDirection();
        } else if (m_buttonTouch && touch->id == *m_buttonTouch) {
            m_buttonTouch.reset();
            if (m_buttonRing != nullptr) {
                m_buttonRing->removeFromParentAndCleanup(true);
                m_buttonRing = nullptr;
            }
        }
    }
    release();
}
