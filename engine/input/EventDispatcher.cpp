/*
 * Routes touches, mouse events, keys and text input to their receivers. Registering a listener
 * retains it and marks the ranking stale; the next event ranks anew if needed. Each dispatch walks
 * a retained snapshot from `ordered` and gives it back through `releaseAll`, so handlers may add
 * or remove listeners meanwhile. Touches are tracked by id from begin to end, and one-by-one
 * listeners remember which ids they claimed, which decides who hears the later phases. While the
 * director suspends input, only the cancellations sent by `cancelHeldTouches` get through.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/nodes/DrawOrder.h"
#include "engine/nodes/Node.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace Scena {

// The release pool holds the new listener's first reference, so it is deleted at the end of the
// frame unless it was registered or retained by then.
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

// The rising `m_order` settles ties in `rank`: of two listeners with equal priority, the one
// registered first hears an event first.
void EventDispatcher::add(EventListener* listener) {
    listener->retain();
    listener->m_registered = true;
    listener->m_order = m_nextOrder++;
    m_listeners.push_back(listener);
    m_orderValid = false;
}

// A listener that is already registered is left as it is; to move it to another node, remove it
// first. No reference to the node is taken here although `ordered` calls into it later, so its
// listeners must be removed before the node goes.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (listener == nullptr || node == nullptr || listener->m_registered) {
        return;
    }
    listener->m_node = node;
    listener->m_fixedPriority = 0;
    add(listener);
}

// Negative priorities run before the scene-graph listeners and positive ones after them. Zero has
// no place in that order and is refused.
void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (listener == nullptr || priority == 0 || listener->m_registered) {
        return;
    }
    listener->m_node = nullptr;
    listener->m_fixedPriority = priority;
    add(listener);
}

// Has no effect on a listener bound to a node, whose place comes from the scene. The registration
// order stays, so ties still resolve as before.
void EventDispatcher::setPriority(EventListener* listener, int priority) {
    if (listener != nullptr && listener->m_node == nullptr && priority != 0) {
        listener->m_fixedPriority = priority;
        m_orderValid = false;
    }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it == m_listeners.end()) {
        return;
    }
    m_listeners.erase(it);
    // `m_ranked` may still hold this pointer; marking the order stale makes `ordered` rebuild the
    // list before reading it.
    m_orderValid = false;
    // A dispatch under way may have this listener in its snapshot, and skips it once this is
    // false.
    listener->m_registered = false;
    listener->m_node = nullptr;
    // A listener registered again later claims its touches anew.
    if (auto* one = dynamic_cast<EventListenerTouchOneByOne*>(listener)) {
        one->m_claimed.clear();
    }
    // Comes last because it may delete the listener.
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    // Collected first, since each removal erases from `m_listeners` and would upset a loop over
    // it.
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
    // Calls the text hook with false if a target was set, also when the destructor gets here.
    setTextInputTarget(nullptr);
}

std::size_t EventDispatcher::listenerCount() const {
    return m_listeners.size();
}

// Rebuilds `m_ranked` in three groups: negative priorities (0), listeners on nodes of the running
// scene (1), positive priorities (2). With priorities 3 and -5 and one node listener, the order is
// -5, the node, 3. Listeners whose node is outside the running scene are left out but stay
// registered.
void EventDispatcher::rank() {
    Scene* scene = Director::getInstance().getRunningScene();
    std::unordered_map<const Node*, std::size_t> rankOf;
    for (const EventListener* listener : m_listeners) {
        if (listener->m_node != nullptr) {
            rankOf.emplace(listener->m_node, 0);
        }
    }
    // Only the nodes that have listeners get a rank; the walk gives it.
    if (scene != nullptr && !rankOf.empty()) {
        const std::vector<Node*> front = collectDispatchOrder(*scene);
        for (std::size_t i = 0; i < front.size(); ++i) {
            if (auto it = rankOf.find(front[i]); it != rankOf.end()) {
                // One-based, so that 0 is left for nodes the walk did not reach: `front[0]` gets 1
                // and goes first in its group.
                it->second = i + 1;
            }
        }
    }
    struct Entry {
        int group;
        int64_t key;
        uint64_t order;
        EventListener* listener;
    };
    std::vector<Entry> entries;
    entries.reserve(m_listeners.size());
    for (EventListener* listener : m_listeners) {
        if (const Node* node = listener->m_node) {
            const std::size_t at = rankOf[node];
            // Rank 0: not in the running scene.
            if (at != 0) {
                entries.push_back({1, int64_t(at), listener->m_order, listener});
            }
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
        // Reached by listeners that share a node, too, as they have the same rank.
        return a.order < b.order;
    });
    m_ranked.clear();
    for (const Entry& entry : entries) {
        m_ranked.push_back(entry.listener);
    }
    // Kept so that a change of running scene alone forces a new ranking, even when no listener
    // changed.
    m_rankedScene = scene;
    m_orderValid = true;
}

// The snapshot a dispatch iterates over. Each listener in it carries an extra reference, so one
// removed by a handler stays valid until the caller passes the list to `releaseAll`.
std::vector<EventListener*> EventDispatcher::ordered() {
    if (!m_orderValid || m_rankedScene != Director::getInstance().getRunningScene()) {
        rank();
    }
    std::vector<EventListener*> out;
    out.reserve(m_ranked.size());
    for (EventListener* listener : m_ranked) {
        // Pausing changes no order, so it is read at every event.
        if (listener->m_node != nullptr && !listener->m_node->isTicking()) {
            continue;
        }
        listener->retain();
        out.push_back(listener);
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

// Flips y to count from the top: with a window height of 320, a location with y 20 gets view y
// 300.
Vec2 EventDispatcher::toView(const Vec2& location) const {
    return {location.x, Director::getInstance().getWinSize().height - location.y};
}

void EventDispatcher::dispatchTouches(Phase phase, const std::vector<TouchPoint>& points) {
    if (suspended()) {
        for (const TouchPoint& point : points) {
            // A point seen while input is suspended is forgotten, so its later moves and its end
            // are ignored even after input resumes, until the id begins again.
            m_touches.erase(point.id);
        }
        return;
    }
    // Map entries stay where they are while others are added, so the pointers hold until the
    // ended ones are erased below.
    std::vector<Touch*> touches;
    touches.reserve(points.size());
    for (const TouchPoint& point : points) {
        const bool repeated = std::any_of(touches.begin(), touches.end(),
                                          [&point](const Touch* t) { return t->id == point.id; });
        // The first point with an id counts; a second in the same call would deliver the same
        // touch twice.
        if (repeated) {
            continue;
        }
        const Vec2 view = toView(point.location);
        if (phase == Phase::Began) {
            // A begin for an id still held starts that touch over, with all its locations at the
            // new point.
            m_touches[point.id] =
                Touch{point.id, point.location, point.location, point.location, view};
        } else {
            auto it = m_touches.find(point.id);
            // Moves and ends for an id that has no tracked begin are dropped.
            if (it == m_touches.end()) {
                continue;
            }
            // Must come before the new location is stored. A touch begun at (10, 10) and moved to
            // (14, 10) then reports (10, 10) as previous.
            it->second.previousLocation = it->second.location;
            it->second.location = point.location;
            it->second.locationInView = view;
        }
        touches.push_back(&m_touches[point.id]);
    }
    if (touches.empty()) {
        return;
    }
    deliverTouches(phase, touches);
    // Only after delivery, because the handlers receive pointers to these entries.
    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        for (const Touch* touch : touches) {
            m_touches.erase(touch->id);
        }
    }
}

// Works in two passes. Each touch first goes through the one-by-one listeners in order; what none
// of them swallowed then goes to the all-at-once listeners as one list. If touches 0 and 1 begin
// together and a button claims and swallows 0, the second pass delivers only 1.
void EventDispatcher::deliverTouches(Phase phase, const std::vector<Touch*>& touches) {
    std::vector<EventListener*> listeners = ordered();
    std::vector<Touch*> unswallowed;
    for (Touch* touch : touches) {
        const int id = touch->id;
        bool swallowed = false;
        for (EventListener* listener : listeners) {
            auto* one = dynamic_cast<EventListenerTouchOneByOne*>(listener);
            // Tested for each touch again, as an earlier handler in this same dispatch may have
            // removed or disabled the listener.
            if (one == nullptr || !one->isRegistered() || !one->isEnabled()) {
                continue;
            }
            bool claimed = false;
            if (phase == Phase::Began) {
                claimed = one->onTouchBegan && one->onTouchBegan(touch);
                // The handler may have removed its own listener, which cleared its claims; adding
                // one now would survive into a later registration.
                if (claimed && one->isRegistered()) {
                    one->m_claimed.push_back(id);
                }
            } else {
                // Later phases reach only listeners that claimed the begin, and a claim that
                // swallows holds back those phases as well.
                auto at = std::find(one->m_claimed.begin(), one->m_claimed.end(), id);
                claimed = at != one->m_claimed.end();
                if (claimed && (phase == Phase::Ended || phase == Phase::Cancelled)) {
                    // Erased before the handler runs, as the handler may change `m_claimed` and
                    // leave `at` invalid.
                    one->m_claimed.erase(at);
                }
                const auto& handler = phase == Phase::Moved   ? one->onTouchMoved
                                      : phase == Phase::Ended ? one->onTouchEnded
                                                              : one->onTouchCancelled;
                if (claimed && handler) {
                    // Calls a copy, so a handler that reassigns this member does not destroy the
                    // function it is running in.
                    auto call = handler;
                    call(touch);
                }
            }
            if (claimed && one->isSwallowTouches()) {
                swallowed = true;
                break;
            }
        }
        if (!swallowed) {
            unswallowed.push_back(touch);
        }
        if (phase == Phase::Ended || phase == Phase::Cancelled) {
            // Listeners after a swallowing one never hear this end; their claim must not
            // carry over to the next touch with the same id.
            for (EventListener* listener : listeners) {
                if (auto* one = dynamic_cast<EventListenerTouchOneByOne*>(listener)) {
                    std::erase(one->m_claimed, id);
                }
            }
        }
    }
    // These listeners make no claims, so a touch that was claimed without being swallowed reaches
    // them too.
    if (!unswallowed.empty()) {
        for (EventListener* listener : listeners) {
            auto* all = dynamic_cast<EventListenerTouchAllAtOnce*>(listener);
            if (all == nullptr || !all->isRegistered() || !all->isEnabled()) {
                continue;
            }
            const auto& handler = phase == Phase::Began   ? all->onTouchesBegan
                                  : phase == Phase::Moved ? all->onTouchesMoved
                                  : phase == Phase::Ended ? all->onTouchesEnded
                                                          : all->onTouchesCancelled;
            if (handler) {
                auto call = handler;
                call(unswallowed);
            }
        }
    }
    releaseAll(listeners);
}

// Ends the held touches as cancelled. It calls `deliverTouches` directly, so the cancellations
// arrive even while input is suspended.
void EventDispatcher::cancelHeldTouches() {
    if (!m_touches.empty()) {
        std::vector<Touch*> held;
        for (auto& [id, touch] : m_touches) {
            held.push_back(&touch);
        }
        deliverTouches(Phase::Cancelled, held);
    }
    // Cleared after delivery, since `held` points into this map.
    m_touches.clear();
    // Also reaches listeners that `ordered` left out, such as those on paused nodes, whose claims
    // the delivery did not touch.
    for (EventListener* listener : m_listeners) {
        if (auto* one = dynamic_cast<EventListenerTouchOneByOne*>(listener)) {
            one->m_claimed.clear();
        }
    }
}

void EventDispatcher::touchesBegan(const std::vector<TouchPoint>& touches) {
    dispatchTouches(Phase::Began, touches);
}

void EventDispatcher::touchesMoved(const std::vector<TouchPoint>& touches) {
    dispatchTouches(Phase::Moved, touches);
}

void EventDispatcher::touchesEnded(const std::vector<TouchPoint>& touches) {
    dispatchTouches(Phase::Ended, touches);
}

void EventDispatcher::touchesCancelled(const std::vector<TouchPoint>& touches) {
    dispatchTouches(Phase::Cancelled, touches);
}

void EventDispatcher::touchBegan(int id, const Vec2& location) {
    touchesBegan({TouchPoint{id, location}});
}

void EventDispatcher::touchMoved(int id, const Vec2& location) {
    touchesMoved({TouchPoint{id, location}});
}

void EventDispatcher::touchEnded(int id, const Vec2& location) {
    touchesEnded({TouchPoint{id, location}});
}

void EventDispatcher::touchCancelled(int id, const Vec2& location) {
    touchesCancelled({TouchPoint{id, location}});
}

// Both phases run before this returns. If the begin handler suspends input, the end is dropped
// along with the touch.
void EventDispatcher::tap(int id, const Vec2& location) {
    touchBegan(id, location);
    touchEnded(id, location);
}

// Mouse events have no claims or swallowing: the enabled listeners in the snapshot are called in
// order with the same event object.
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
    // Back arrives as Escape for both press and release, so a listener needs to handle only one of
    // the two.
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

// The hook hears only changes between having a target and having none. Going from one target
// straight to another does not call it; going from a target to null calls it with false.
void EventDispatcher::setTextInputTarget(TextInputTarget* target) {
    const bool wasActive = m_textTarget != nullptr;
    m_textTarget = target;
    // The new target is already stored here, so a hook that sets the target again starts from the
    // current state.
    if (wasActive != (target != nullptr) && m_textHook) {
        auto hook = m_textHook;
        hook(target != nullptr);
    }
}

// Text that comes without a target or during suspension is discarded, not queued.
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
