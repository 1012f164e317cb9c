/*
 * Shows a sprite that acts as a button through a touch listener of its own. The listener is
 * registered with the global dispatcher when the sprite is created and taken out when it is
 * destroyed; between the two, a touch accepted at its start runs the callback on release.
 */
#include "frontend/screens/elevator/ZUICutsceneButton.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scenes/Director.h"
#include "ui/buttons/PointerHit.h"

ZUICutsceneButton* ZUICutsceneButton::create() {
    return Scena::createObject<ZUICutsceneButton>();
}

ZUICutsceneButton::~ZUICutsceneButton() {
    // Still null when init failed before registering, so there is nothing to undo.
    if (m_touchListener != nullptr) {
        Scena::Director::getInstance().getEventDispatcher().removeEventListener(m_touchListener);
        m_touchListener->release();
    }
}

bool ZUICutsceneButton::init() {
    if (!initWithSpriteFrameName("cutscene_icon.png")) {
        return false;
    }
    auto* listener = Scena::EventListenerTouchOneByOne::create();
    if (listener == nullptr) {
        return false;
    }
    // This reference is the button's own; the destructor gives it back after removing the
    // listener.
    listener->retain();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Scena::Touch* touch) { return OnTouchBegan(touch->location); };
    listener->onTouchEnded = [this](Scena::Touch*) {
        if (m_callback) {
            m_callback();
        }
    };
    getEventDispatcher().addEventListenerWithFixedPriority(listener, kTouchPriority);
    m_touchListener = listener;
    return true;
}

bool ZUICutsceneButton::OnTouchBegan(const Scena::Vec2& location) const {
    return IsPointOnNode(*this, location);
}
