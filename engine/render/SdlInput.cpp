/*
 * Translates SDL events into calls on the event dispatcher, one event per call of handle.
 * Positions pass through toWorld, which needs the current window size, so setWindowSize has to
 * follow each resize. Between events it remembers the last mouse position, whether the left button
 * is down and which touch id each finger holds, so that touch moves and ends match an earlier
 * begin.
 */
#include "engine/render/SdlInput.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scenes/Director.h"

#include <algorithm>

namespace Scena {

namespace {

// Outside the ids touchIdOf gives out, which start at 1, so the mouse and a finger never share a
// touch.
constexpr int kMouseTouch = 0;

MouseEvent::Button buttonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseEvent::Button::Left;
    case SDL_BUTTON_RIGHT:
        return MouseEvent::Button::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseEvent::Button::Middle;
    default:
        return MouseEvent::Button::None;
    }
}

} // namespace

SdlInput::SdlInput(EventDispatcher& input) : m_input(input) {}

KeyCode SdlInput::keyCodeOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_w:
        return KeyCode::W;
    case SDLK_a:
        return KeyCode::A;
    case SDLK_s:
        return KeyCode::S;
    case SDLK_d:
        return KeyCode::D;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_j:
        return KeyCode::J;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Enter;
    case SDLK_q:
        return KeyCode::Q;
    case SDLK_r:
        return KeyCode::R;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_AC_BACK:
        return KeyCode::Back;
    default:
        return KeyCode::Other;
    }
}

Vec2 SdlInput::toWorld(float x, float y) const {
    const Director& director = Director::getInstance();
    const Vec2 origin = director.getVisibleOrigin();
    const Size visible = director.getVisibleSize();
    // A window without a size would divide by zero, so 1 stands in for it.
    const float width = m_window.width > 0.0f ? m_window.width : 1.0f;
    const float height = m_window.height > 0.0f ? m_window.height : 1.0f;
    // SDL's y runs down and the world's up. In a 1024 by 576 window showing 1280 by 720 from the
    // origin, point (512, 144) becomes (640, 540).
    return Vec2(origin.x + x / width * visible.width,
                origin.y + (height - y) / height * visible.height);
}

// Ids are reused: with fingers on 1 and 2, lifting the first frees 1 for the next finger.
int SdlInput::touchIdOf(SDL_FingerID finger, bool release) {
    auto known = m_fingers.find(finger);
    int id = 1;
    if (known != m_fingers.end()) {
        id = known->second;
    } else {
        // The lowest id no finger holds, as a device numbers its touches.
        while (std::any_of(m_fingers.begin(), m_fingers.end(),
                           [id](const auto& held) { return held.second == id; })) {
            ++id;
        }
        m_fingers.emplace(finger, id);
    }
    // Erased only after the id was read, so the ending touch still reports the id it began with.
    if (release) {
        m_fingers.erase(finger);
    }
    return id;
}

bool SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // This comes before the backspace check, so a held backspace deletes once per press.
        if (event.key.repeat != 0) {
            return true;
        }
        const bool pressed = event.type == SDL_KEYDOWN;
        if (event.key.keysym.sym == SDLK_BACKSPACE) {
            if (pressed) {
                m_input.deleteBackward();
            }
            return true;
        }
        const KeyCode key = keyCodeOf(event.key.keysym.sym);
        // Unmapped keys reach no listener but still count as handled input.
        if (key != KeyCode::Other) {
            pressed ? m_input.keyPressed(key) : m_input.keyReleased(key);
        }
        return true;
    }
    case SDL_TEXTINPUT:
        m_input.insertText(event.text.text);
        return true;
    case SDL_MOUSEMOTION:
        // Touch screens also report as a mouse; their fingers come on their own.
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return true;
        }
        m_mouse = toWorld(float(event.motion.x), float(event.motion.y));
        // Touch 0 moves only while the left button is held, as a finger has no hover; mouseMove is
        // sent either way.
        if (m_leftDown) {
            m_input.touchMoved(kMouseTouch, m_mouse);
        }
        m_input.mouseMove(m_mouse);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            return true;
        }
        m_mouse = toWorld(float(event.button.x), float(event.button.y));
        const MouseEvent::Button button = buttonOf(event.button.button);
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // Comparing with the stored state keeps begin and end paired: a release whose press was
        // not seen here ends no touch, though mouseUp is still sent.
        if (button == MouseEvent::Button::Left && down != m_leftDown) {
            m_leftDown = down;
            down ? m_input.touchBegan(kMouseTouch, m_mouse)
                 : m_input.touchEnded(kMouseTouch, m_mouse);
        }
        down ? m_input.mouseDown(m_mouse, button) : m_input.mouseUp(m_mouse, button);
        return true;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) {
            return true;
        }
        // The scene layer's scroll is positive towards the user, SDL's away from them.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        // The scroll is reported at the last mouse position seen. A preciseY of 1 becomes -1, or 1
        // when the direction is flipped.
        m_input.mouseScroll(m_mouse, flip * event.wheel.preciseX, -flip * event.wheel.preciseY);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // touchIdOf would give an unknown finger a fresh id, and listeners would get a move or end
        // without a begin.
        if (event.type != SDL_FINGERDOWN && !m_fingers.contains(event.tfinger.fingerId)) {
            return true;
        }
        // SDL gives finger positions as fractions of the window, while toWorld expects points.
        const Vec2 at =
            toWorld(event.tfinger.x * m_window.width, event.tfinger.y * m_window.height);
        const int id = touchIdOf(event.tfinger.fingerId, event.type == SDL_FINGERUP);
        if (event.type == SDL_FINGERDOWN) {
            m_input.touchBegan(id, at);
        } else if (event.type == SDL_FINGERMOTION) {
            m_input.touchMoved(id, at);
        } else {
            m_input.touchEnded(id, at);
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace Scena
