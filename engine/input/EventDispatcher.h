#pragma once

#include "engine/input/Input.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Scena {

// Delivers input to listeners, between frames. Order: fixed priorities below 0 ascending,
// then scene-graph listeners front to back (the reverse of the draw order over the running
// scene, hidden nodes included: visibility is the listener's own business), then fixed
// priorities above 0 ascending; equal priorities in the order they were added. A touch event
// goes first to the one-by-one listeners, touch by touch in that order, then to the
// all-at-once listeners in that order, with the touches no one-by-one listener swallowed.
// Listeners of nodes outside the running scene hear nothing, and leave with their node's
// clean-up. A listener may remove itself, or others, from inside its handler. While a
// transition runs, input is dropped; the touches held when it starts are cancelled. The
// order is kept until the tree, a listener or the running scene changes. Main thread only.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 is the scene graph's; it is refused here.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void setPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeAllEventListeners();
    std::size_t listenerCount() const;

    // Injection, in world coordinates, for the platform layer, tests and the headless
    // runner. An event may carry several touches, in the order the platform gives them.
    void touchesBegan(const std::vector<TouchPoint>& touches);
    void touchesMoved(const std::vector<TouchPoint>& touches);
    void touchesEnded(const std::vector<TouchPoint>& touches);
    void touchesCancelled(const std::vector<TouchPoint>& touches);
    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id, const Vec2& location);
    // A tap: began and ended at one place.
    void tap(int id, const Vec2& location);
    void mouseMove(const Vec2& location);
    void mouseDown(const Vec2& location, MouseEvent::Button button);
    void mouseUp(const Vec2& location, MouseEvent::Button button);
    void mouseScroll(const Vec2& location, float scrollX, float scrollY);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);
    // Typed text and erasing go to the text input target, if any.
    void insertText(const std::string& text);
    void deleteBackward();
    // The text field that has the keyboard. The platform hook hears when one takes it
    // (true: show the on-screen keyboard, start text input) and when the last one gives it
    // up (false).
    void setTextInputTarget(TextInputTarget* target);
    TextInputTarget* getTextInputTarget() const { return m_textTarget; }
    void setTextInputHook(std::function<void(bool active)> hook) { m_textHook = std::move(hook); }

    // For the director, as a transition starts: the listeners that claimed a held touch hear
    // it cancelled, and every claim and held touch is forgotten.
    void cancelHeldTouches();
    // For the nodes and the director: the tree or the running scene changed, so the order
    // is taken anew at the next event.
    void invalidateOrder() { m_orderValid = false; }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };

    void add(EventListener* listener);
    // Live listeners in delivery order, retained until `releaseAll`.
    std::vector<EventListener*> ordered();
    void rank();
    static void releaseAll(std::vector<EventListener*>& listeners);
    void dispatchTouches(Phase phase, const std::vector<TouchPoint>& points);
    void deliverTouches(Phase phase, const std::vector<Touch*>& touches);
    void dispatchMouse(MouseEvent& event);
    void dispatchKey(KeyCode key, bool pressed);
    bool suspended() const;
    Vec2 toView(const Vec2& location) const;

    std::vector<EventListener*> m_listeners;
    uint64_t m_nextOrder = 1;
    // The listeners in delivery order, those of nodes outside the running scene left out;
    // valid while m_orderValid holds, for m_rankedScene.
    std::vector<EventListener*> m_ranked;
    const Node* m_rankedScene = nullptr;
    bool m_orderValid = false;
    std::map<int, Touch> m_touches;
    TextInputTarget* m_textTarget = nullptr;
    std::function<void(bool)> m_textHook;
};

} // namespace Scena
