/*
 * Actions that do their whole work in one execute call on the target or on a stored function.
 * Their arguments are kept from init, so clone can build an equal action at any time. Show and
 * Hide are each other's reverse, while the others have no opposite and reverse to a plain copy of
 * themselves.
 */
#include "engine/actions/InstantActions.h"

#include "engine/nodes/Node.h"

namespace Scena {

CallFunc* CallFunc::create(std::function<void()> function) {
    return createObject<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function) {
    m_function = std::move(function);
    return true;
}

// The function object is copied, so what it captured by value is copied too, while captured
// pointers and references still lead to the same objects.
CallFunc* CallFunc::clone() const {
    return create(m_function);
}

CallFunc* CallFunc::reverse() const {
    return clone();
}

void CallFunc::execute() {
    if (m_function) {
        // A copy: the function may release the last reference to this action.
        auto function = m_function;
        function();
    }
}

Show* Show::create() {
    return createObject<Show>();
}

Show* Show::clone() const {
    return create();
}

// The return type is the common base because the opposite is a different class.
ActionInstant* Show::reverse() const {
    return Hide::create();
}

void Show::execute() {
    m_target->setVisible(true);
}

Hide* Hide::create() {
    return createObject<Hide>();
}

Hide* Hide::clone() const {
    return create();
}

ActionInstant* Hide::reverse() const {
    return Show::create();
}

void Hide::execute() {
    m_target->setVisible(false);
}

Place* Place::create(const Vec2& position) {
    return createObject<Place>(position);
}

bool Place::init(const Vec2& position) {
    m_position = position;
    return true;
}

Place* Place::clone() const {
    return create(m_position);
}

Place* Place::reverse() const {
    return clone();
}

void Place::execute() {
    m_target->setPosition(m_position);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createObject<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup) {
    m_cleanup = cleanup;
    return true;
}

RemoveSelf* RemoveSelf::clone() const {
    return create(m_cleanup);
}

RemoveSelf* RemoveSelf::reverse() const {
    return clone();
}

// Removal with clean-up stops this action during the call, so none of its members are used
// afterwards.
void RemoveSelf::execute() {
    m_target->removeFromParentAndCleanup(m_cleanup);
}

} // namespace Scena
