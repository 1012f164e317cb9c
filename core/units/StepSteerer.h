/*
 * Keeps a running sum of the held direction keys, with one flag per key so that a repeated press
 * or release changes nothing. The steerer reads the sum on steps that accept input and clears it
 * on those that do not.
 */
#pragma once

#include "foundation/geometry/FPoint.h"

namespace Zaro {

class Steerable;

// Keyboard-style input: each held direction key adds one step to the current steering.
class StepSteerer {
public:
    explicit StepSteerer(Steerable& steerable);

    void StepUp() { Hold(m_up, GeometryLib::FPoint(0.0f, m_step)); }
    void CancelStepUp() { Release(m_up, GeometryLib::FPoint(0.0f, m_step)); }
    void StepDown() { Hold(m_down, GeometryLib::FPoint(0.0f, -m_step)); }
    void CancelStepDown() { Release(m_down, GeometryLib::FPoint(0.0f, -m_step)); }
    void StepLeft() { Hold(m_left, GeometryLib::FPoint(-m_step, 0.0f)); }
    void CancelStepLeft() { Release(m_left, GeometryLib::FPoint(-m_step, 0.0f)); }
    void StepRight() { Hold(m_right, GeometryLib::FPoint(m_step, 0.0f)); }
    void CancelStepRight() { Release(m_right, GeometryLib::FPoint(m_step, 0.0f)); }

    // Looks at the keys, not the sum: up and down held together give (0, 0) yet still count as
    // stepping.
    bool IsStepping() const { return m_up || m_down || m_left || m_right; }
    const GeometryLib::FPoint& GetCurSteering() const { return m_current; }
    void Clear();
    // Keys already held keep what they added.
    void SetStep(float step) { m_step = step; }

private:
    // Adds the step only when the key goes from released to held, so key repeat does not build up
    // speed.
    void Hold(bool& held, const GeometryLib::FPoint& step);
    // After Clear the flag is down, so a late release subtracts nothing.
    void Release(bool& held, const GeometryLib::FPoint& step);

    Steerable& m_steerable;
    bool m_up = false;
    bool m_down = false;
    bool m_left = false;
    bool m_right = false;
    float m_step = 50.0f;
    GeometryLib::FPoint m_current;
};

} // namespace Zaro
