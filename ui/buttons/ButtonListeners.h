#pragma once

#include "engine/input/Input.h"

#include <functional>

namespace Scena {
class Node;
} // namespace Scena

// The handlers of a push button: hovering with the mouse, and one touch at a time.
struct PointerHandlers {
    std::function<void(Scena::MouseEvent*)> mouseMove;
    std::function<bool(Scena::Touch*)> touchBegan;
    std::function<void(Scena::Touch*)> touchEnded;
    std::function<void(Scena::Touch*)> touchCancelled;
};

// The mouse listener and the one-by-one touch listener of a push button, registered with the
// button's scene-graph priority. They are held for the button's life, since the dispatcher
// lets go of them when the button is cleaned up while the button may still be asked to change
// them; the destructor takes them out of the dispatcher, wherever they were registered.
class ButtonListeners {
public:
    ButtonListeners() = default;
    ButtonListeners(const ButtonListeners&) = delete;
    ButtonListeners& operator=(const ButtonListeners&) = delete;
    ~ButtonListeners();

    // False when a listener cannot be made.
    bool Register(Scena::Node& owner, PointerHandlers handlers, bool swallowTouches);

    Scena::EventListenerMouse* GetMouse() const { return m_mouse; }
    Scena::EventListenerTouchOneByOne* GetTouch() const { return m_touch; }

private:
    Scena::EventListenerMouse* m_mouse = nullptr;
    Scena::EventListenerTouchOneByOne* m_touch = nullptr;
};
