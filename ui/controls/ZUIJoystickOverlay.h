#pragma once

#include "engine/input/Input.h"
#include "engine/nodes/Node.h"
#include "foundation/geometry/FPoint.h"

#include <functional>
#include <optional>
#include <vector>

namespace Scena {
class Sprite;
} // namespace Scena

class ZUIJoystick;

// The full-screen touch layer of the joystick scheme. The first finger down anywhere brings
// the joystick up under it and drives it, dragging it along when it leaves the ring; every
// move reports the direction. A second finger while the joystick is held (or in the same
// event) is the action button: a ring shows under it and the button-press callback runs.
// Fingers are told apart by their touch ids. Main thread only.
class ZUIJoystickOverlay : public Scena::Node {
public:
    static ZUIJoystickOverlay* create();
    ~ZUIJoystickOverlay() override;
    bool init() override;
    const char* getTypeName() const override { return "ZUIJoystickOverlay"; }

    void SetOnMoveCallback(std::function<void(GeometryLib::FPoint)> callback) {
        m_moveCallback = std::move(callback);
    }
    void SetOnButtonPress(std::function<void()> callback) {
        m_buttonPressCallback = std::move(callback);
    }
    // Drags the joystick along the line to a world point until the point is half a box-width
    // from its centre; nothing while the point is on the joystick.
    void MoveJoystickIfOutOfBounds(const Scena::Vec2& location);

    void OnTouchBegan(const std::vector<Scena::Touch*>& touches);
    void OnTouchMoved(const std::vector<Scena::Touch*>& touches);
    // Also for cancelled touches: a taken-away joystick finger is a lifted one.
    void OnTouchEnded(const std::vector<Scena::Touch*>& touches);

    ZUIJoystick* GetJoystick() const { return m_joystick; }
    Scena::Sprite* GetButtonRing() const { return m_buttonRing; }
    bool IsJoystickHeld() const { return m_joystickTouch.has_value(); }
    bool IsButtonHeld() const { return m_buttonTouch.has_value(); }

private:
    void ReportDirection();

    ZUIJoystick* m_joystick = nullptr;
    Scena::EventListenerTouchAllAtOnce* m_listener = nullptr;
    // The ids of the fingers on the joystick and on the button, while they are down.
    std::optional<int> m_joystickTouch;
    std::optional<int> m_buttonTouch;
    std::function<void(GeometryLib::FPoint)> m_moveCallback;
    std::function<void()> m_buttonPressCallback;
    Scena::Sprite* m_buttonRing = nullptr;
};
