#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Scena {

class Node;

// Locations: `location` is in world coordinates (design units, origin at the lower-left
// corner, y up), as node spaces are; `locationInView` is the same point with the origin at
// the upper-left corner and y down, as a window reports it. Mouse events follow the same
// convention as touches.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
    Vec2 locationInView;
};

// One touch of an injected event: its id and where it is, in world coordinates.
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

struct MouseEvent {
    enum class Type { Down, Up, Move, Scroll };
    enum class Button { None, Left, Right, Middle };

    Type type = Type::Move;
    Button button = Button::None;
    Vec2 location;
    Vec2 locationInView;
    float scrollX = 0.0f;
    float scrollY = 0.0f;
};

// The keys the game reads; the device back key is delivered as Escape.
enum class KeyCode {
    Other,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    W,
    A,
    S,
    D,
    Space,
    J,
    Enter,
    Q,
    R,
    Escape,
    Back
};

// Base of every listener. A listener is registered with the event dispatcher either for a
// node (scene-graph priority: front to back as drawn) or with a fixed priority.
class EventListener : public Ref {
public:
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isRegistered() const { return m_registered; }
    Node* getSceneGraphNode() const { return m_node; }
    int getFixedPriority() const { return m_fixedPriority; }

protected:
    EventListener() = default;

private:
    friend class EventDispatcher;

    bool m_enabled = true;
    bool m_registered = false;
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
    uint64_t m_order = 0;
};

// One touch at a time: a listener claims a touch by returning true from `onTouchBegan` and
// then gets its moves, its end or its cancellation. Swallowing, read at every phase, keeps a
// claimed touch from every listener after this one.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }

    bool isSwallowTouches() const { return m_swallow; }
    void setSwallowTouches(bool swallow) { m_swallow = swallow; }

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

private:
    friend class EventDispatcher;

    bool m_swallow = false;
    std::vector<int> m_claimed;
};

// All touches of an event together, those no one-by-one listener swallowed.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();
    bool init() { return true; }

    std::function<void(const std::vector<Touch*>&)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&)> onTouchesCancelled;
};

class EventListenerMouse : public EventListener {
public:
    static EventListenerMouse* create();
    bool init() { return true; }

    std::function<void(MouseEvent*)> onMouseDown;
    std::function<void(MouseEvent*)> onMouseUp;
    std::function<void(MouseEvent*)> onMouseMove;
    std::function<void(MouseEvent*)> onMouseScroll;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    bool init() { return true; }

    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

// Where typed text goes: the text field that has the keyboard.
class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
};

} // namespace Scena
