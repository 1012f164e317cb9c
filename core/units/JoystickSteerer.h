#pragma once

#include "foundation/geometry/FPoint.h"

namespace Zaro {

// Analogue input: the stick vector, at most unit length, times the max force.
class JoystickSteerer {
public:
    // A stick vector that is not finite is refused and leaves the input as it was.
    void Move(const GeometryLib::FPoint& v);
    bool IsMoving() const;
    const GeometryLib::FPoint& GetCurSteering() const { return m_current; }
    void SetMaxForce(float force) { m_maxForce = force; }
    void Clear() { m_current = GeometryLib::FPoint(); }

private:
    float m_maxForce = 50.0f;
    GeometryLib::FPoint m_current;
};

} // namespace Zaro
