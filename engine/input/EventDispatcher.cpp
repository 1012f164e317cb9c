#include "engine/input/EventDispatcher.h"

#include "engine/nodes/DrawOrder.h"
#include "engine/nodes/Node.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace Scena {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createObject<EventListenerTouchOneByOne>();
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return createObject<EventListenerTouchAllAtOnce>();
}

EventListenerMouse* EventListenerMouse::create() {
    return createObject<EventListenerMouse>();
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return createObject<EventListenerKeyboard>();
}

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

void EventDispatcher::add(EventListener* listener) {
    listener->retain();
    listener->m_registered = true;
    listener->m_order = m_nextOrder++;
    m_listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (listener == nullptr || node == nullptr || listener->m_registered) {
        return;
    }
    listener->m_node = node;
    listener->m_fixedPriority = 0;
    add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (listener == nullptr || priority == 0 || listener->m_registered) {
        return;
    }
    listener->m_node = nullptr;
    listener->m_fixedPriority = priority;
    add(listener);
}

void EventDispatcher::setPriority(EventListener* listener, int priority) {
    if (listener != nullptr && listener->m_node == nullptr && priority != 0) {
        listener->m_fixedPriority = priority;
    }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it == m_listeners.end()) {
        return;
    }
    m_listeners.erase(it);
    listener->m_registered = false;
    listener->m_node = nullptr;
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    std::vector<EventListener*> doomed;
    for (EventListener* listener : m_listeners) {
        if (listener->m_node == node) {
            doomed.push_back(listener);
        }
    }
    for (EventListener* listener : doomed) {
        removeEventListener(listener);
    }
}

void EventDispatcher::removeAllEventListeners() {
    while (!m_listeners.empty()) {
        removeEventListener(m_listeners.back());
    }
    m_touches.clear();
    m_textTarget = nullptr;
}

std::size_t EventDispatcher::listenerCount() const {
    return m_listeners.size();
}

std::vector<EventListener*> EventDispatcher::ordered() {
    std::unordered_map<const Node*, std::size_t> rank;
    Director& director = Director::getInstance();
    if (Scene* scene = director.getRunningScene()) {
        const std::vector<Node*> front = collectDispatchOrder(*scene);
        for (std::size_t i = 0; i < front.size(); ++i) {
            rank.emplace(front[i], i);
        }
    }
    struct Entry {
        int group;
        int64_t key;
        uint64_t order;
        EventListener* listener;
    };
    std::vector<Entry> entries;
    for (EventListener* listener : m_listeners) {
        if (Node* node = listener->m_node) {
            auto it = rank.find(node);
            if (it == rank.end() || !node->isTicking()) {
                continue;
            }
            entries.push_back({1, int64_t(it->second), listener->m_order, listener});
        } else {
            const int group = listener->m_fixedPriority < 0 ? 0 : 2;
            entries.push_back({group, listener->m_fixedPriority, listener->m_order, listener});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.group != b.group) {
            return a.group < b.group;
        }
        if (a.key != b.key) {
            return a.key < b.key;
        }
        return a.order < b.order;
    });
    std::vector<EventListener*> out;
    out.reserve(entries.size());
    for (const Entry& entry : entries) {
        entry.listener->retain();
        out.push_back(entry.listener);
    }
    return out;
}

void EventDispatcher::releaseAll(std::vector<EventListener*>& listeners) {
    for (EventListener* listener : listeners) {
        listener->release();
    }
    listeners.clear();
}

bool EventDispatcher::suspended() const {
    return Director::getInstance().isInputSuspended();
}

Vec2 EventDispatcher::toView(const Vec2& location) const {
    return {location.x, Director::getInstance().getWinSize().height - location.y};
}

void EventDispatcher::dispatchTouch(Phase phase, int id, const Vec2& location) {
    if (suspended()) {
        m_touches.erase(id);
        return;
    }
    if (phase == Phase::Began) {
        m_touches[id] = Touch{id, location, location, location, toView(location)};
    } else {
        auto it = m_touches.find(id);
        if (it == m_touches.end()) {
            return;
        }
        it->second.previousLocation = it->second.location;
        it->second.location = location;
        it->second.locationInView = toView(location);
    }
    Touch* touch = &m_touches[id];
    std::vector<EventListener*> listeners = ordered();
    for (EventListener* listener : listeners) {
        if (!listener->isRegistered() || !listener->isEnabled()) {
            continue;
        }
        if (auto* one = dynamic_cast<EventListenerTouchOneByOne*>(listener)) {
            bool claimed = false;
            if (phase == Phase::Began) {
                claimed = one->onTouchBegan && one->onTouchBegan(touch);
                if (claimed && one->isRegistered()) {
                    one->m_claimed.push_back(id);
                }
            } else {
                auto at = std::find(one->m_claimed.begin(), one->m_claimed.end(), id);
                claimed = at != one->m_claimed.end();
                if (claimed && (phase == Phase::Ended || phase == Phase::Cancelled)) {
                    one->m_claimed.erase(at);
                }
                const auto& handler = phase == Phase::Moved   ? one->onTouchMoved
                                      : phase == Phase::Ended ? one->onTouchEnded
                                                              : one->onTouchCancelled;
                if (claimed && handler) {
                    auto call = handler;
                    call(touch);
                }
            }
            if (claimed && one->isSwallowTouches()) {
                break;
            }
        } else if (auto* all = dynamic_cast<EventListenerTouchAllAtOnce*>(listener)) {
            const auto& handler = phase == Phase::Began   ? all->onTouchesBegan
                                  : phase == Phase::Moved ? all->onTouchesMoved
                                  : phase == Phase::Ended ? all->onTouchesEnded
                                                          : all->onTouchesCancelled;
            if (handler) {
                auto call = handler;
                call({touch});
            }
        }
    }
    releaseAll(listeners);
    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        m_touches.erase(id);
    }
}

void EventDispatcher::touchBegan(int id, const Vec2& location) {
    dispatchTouch(Phase::Began, id, location);
}

void EventDispatcher::touchMoved(int id, const Vec2& location) {
    dispatchTouch(Phase::Moved, id, location);
}

void EventDispatcher::touchEnded(int id, const Vec2& location) {
    dispatchTouch(Phase::Ended, id, location);
}

void EventDispatcher::touchCancelled(int id, const Vec2& location) {
    dispatchTouch(Phase::Cancelled, id, location);
}

void EventDispatcher::tap(int id, const Vec2& location) {
    touchBegan(id, location);
    touchEnded(id, location);
}

void EventDispatcher::dispatchMouse(MouseEvent& event) {
    if (suspended()) {
        return;
    }
    event.locationInView = toView(event.location);
    std::vector<EventListener*> listeners = ordered();
    for (EventListener* listener : listeners) {
        auto* mouse = dynamic_cast<EventListenerMouse*>(listener);
        if (mouse == nullptr || !mouse->isRegistered() || !mouse->isEnabled()) {
            continue;
        }
        const auto& handler = event.type == MouseEvent::Type::Down   ? mouse->onMouseDown
                              : event.type == MouseEvent::Type::Up   ? mouse->onMouseUp
                              : event.type == MouseEvent::Type::Move ? mouse->onMouseMove
                                                                     : mouse->onMouseScroll;
        if (handler) {
            auto call = handler;
            call(&event);
        }
    }
    releaseAll(listeners);
}

void EventDispatcher::mouseMove(const Vec2& location) {
    MouseEvent event{MouseEvent::Type::Move, MouseEvent::Button::None, location, {}, 0.0f, 0.0f};
    dispatchMouse(event);
}

void EventDispatcher::mouseDown(const Vec2& location, MouseEvent::Button button) {
    MouseEvent event{MouseEvent::Type::Down, button, location, {}, 0.0f, 0.0f};
    dispatchMouse(event);
}

void EventDispatcher::mouseUp(const Vec2& location, MouseEvent::Button button) {
    MouseEvent event{MouseEvent::Type::Up, button, location, {}, 0.0f, 0.0f};
    dispatchMouse(event);
}

void EventDispatcher::mouseScroll(const Vec2& location, float scrollX, float scrollY) {
    MouseEvent event{
        MouseEvent::Type::Scroll, MouseEvent::Button::None, location, {}, scrollX, scrollY};
    dispatchMouse(event);
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    if (suspended()) {
        return;
    }
    const KeyCode delivered = key == KeyCode::Back ? KeyCode::Escape : key;
    std::vector<EventListener*> listeners = ordered();
    for (EventListener* listener : listeners) {
        auto* keyboard = dynamic_cast<EventListenerKeyboard*>(listener);
        if (keyboard == nullptr || !keyboard->isRegistered() || !keyboard->isEnabled()) {
            continue;
        }
        auto call = pressed ? keyboard->onKeyPressed : keyboard->onKeyReleased;
        if (call) {
            call(delivered);
        }
    }
    releaseAll(listeners);
}

void EventDispatcher::keyPressed(KeyCode key) {
    dispatchKey(key, true);
}

void EventDispatcher::keyReleased(KeyCode key) {
    dispatchKey(key, false);
}

void EventDispatcher::insertText(const std::string& text) {
    if (m_textTarget != nullptr && !suspended()) {
        m_textTarget->insertText(text);
    }
}

void EventDispatcher::deleteBackward() {
    if (m_textTarget != nullptr && !suspended()) {
        m_textTarget->deleteBackward();
    }
}

} // namespace Scena
