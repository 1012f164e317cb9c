#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/Input.h"

#include <SDL.h>
#include <map>

namespace Scena {

class EventDispatcher;

// Feeds SDL's input events into the scene layer's input injection. Window points (origin at
// the upper-left corner) become world points through the director's visible rectangle. The
// left mouse button also acts as touch 0, as a finger would, since the menus listen for
// touches; fingers are touches from 1 up. Key repeats are left out: the game reads presses
// and releases. Main thread only.
class SdlInput {
public:
    explicit SdlInput(EventDispatcher& input);

    // The window's size in points, for the coordinates.
    void setWindowSize(const Size& points) { m_window = points; }
    // False for events that are not input (window events, quitting).
    bool handle(const SDL_Event& event);

    Vec2 toWorld(float x, float y) const;
    // KeyCode::Other for keys the game does not read.
    static KeyCode keyCodeOf(SDL_Keycode key);

private:
    int touchIdOf(SDL_FingerID finger, bool release);

    EventDispatcher& m_input;
    Size m_window{1024.0f, 576.0f};
    Vec2 m_mouse;
    bool m_leftDown = false;
    std::map<SDL_FingerID, int> m_fingers;
};

} // namespace Scena
