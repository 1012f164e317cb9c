/*
 * Keeps the latest stick input as a force, which stays in effect until the next accepted Move or a
 * Clear.
 */
#include "core/units/JoystickSteerer.h"

#include "core/units/VectorMath.h"

#include <cmath>

namespace Zaro {

void JoystickSteerer::Move(const GeometryLib::FPoint& v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
        return;
    }
    GeometryLib::FPoint stick = v;
    // Shorter vectors keep their length: at the default force 50, (3, 4) becomes (30, 40) and
    // (0.5, 0) becomes (25, 0).
    if (Length(stick) > 1.0f) {
        stick = Direction(stick);
    }
    m_current = stick * m_maxForce;
}

bool JoystickSteerer::IsMoving() const {
    const bool resting =
        m_current.x > -5.0f && m_current.x < 5.0f && m_current.y > -5.0f && m_current.y < 5.0f;
    return !resting;
}

} // namespace Zaro
