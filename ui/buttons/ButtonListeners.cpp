/*
 * Creates, wires up and finally removes the two input listeners of a button. Register takes one
 * reference to each listener, and the destructor gives it back after taking the listener out of
 * the dispatcher.
 */
#include "ui/buttons/ButtonListeners.h"

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Node.h"
#include "engine/scenes/Director.h"

ButtonListeners::~ButtonListeners() {
    Scena::EventDispatcher& dispatcher = Scena::Director::getInstance().getEventDispatcher();
    // Both pointers are null if Register never ran or failed.
    for (Scena::EventListener* listener : {static_cast<Scena::EventListener*>(m_mouse),
                                           static_cast<Scena::EventListener*>(m_touch)}) {
        if (listener != nullptr) {
            dispatcher.removeEventListener(listener);
            listener->release();
        }
    }
}

// Call this at most once per object, since the pointers are overwritten without a release.
bool ButtonListeners::Register(Scena::Node& owner, PointerHandlers handlers, bool swallowTouches) {
    m_mouse = Scena::EventListenerMouse::create();
    m_touch = Scena::EventListenerTouchOneByOne::create();
    if (m_mouse == nullptr || m_touch == nullptr) {
        // One listener may exist without having been retained here, so both pointers are cleared
        // to keep the destructor from releasing it.
        m_mouse = nullptr;
        m_touch = nullptr;
        return false;
    }
    m_mouse->retain();
    m_touch->retain();
    m_mouse->onMouseMove = std::move(handlers.mouseMove);
    m_touch->onTouchBegan = std::move(handlers.touchBegan);
    m_touch->onTouchEnded = std::move(handlers.touchEnded);
    m_touch->onTouchCancelled = std::move(handlers.touchCancelled);
    m_touch->setSwallowTouches(swallowTouches);
    Scena::EventDispatcher& dispatcher = owner.getEventDispatcher();
    dispatcher.addEventListenerWithSceneGraphPriority(m_mouse, &owner);
    dispatcher.addEventListenerWithSceneGraphPriority(m_touch, &owner);
    return true;
}
