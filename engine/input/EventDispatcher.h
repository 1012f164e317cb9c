#pragma once

#include "engine/input/Input.h"

#include <map>
#include <string>
#include <vector>

namespace Scena {

// Delivers input to listeners, between frames. Order: fixed priorities below 0 ascending,
// then scene-graph listeners front to back (the reverse of the draw order over the running
// scene, hidden nodes included: visibility is the listener's own business), then fixed
// priorities above 0 ascending; equal priorities in the order they were added. Listeners of
// nodes outside the running scene hear nothing, and leave with their node's clean-up. A
// listener may remove itself, or others, from inside its handler. While a transition runs,
// input is dropped. Main thread only.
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
    // runner.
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
    void setTextInputTarget(TextInputTarget* target) { m_textTarget = target; }
    TextInputTarget* getTextInputTarget() const { return m_textTarget; }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };

    void add(EventListener* listener);
    // Live listeners in delivery order, retained until `releaseAll`.
    std::vector<EventListener*> ordered();
    static void releaseAll(std::vector<EventListener*>& listeners);
    void dispatchTouch(Phase phase, int id, const Vec2& location);
    void dispatchMouse(MouseEvent& event);
    void dispatchKey(KeyCode key, bool pressed);
    bool suspended() const;
    Vec2 toView(const Vec2& location) const;

    std::vector<EventListener*> m_listeners;
    uint64_t m_nextOrder = 1;
    std::map<int, Touch> m_touches;
    TextInputTarget* m_textTarget = nullptr;
};

} // namespace Scena
