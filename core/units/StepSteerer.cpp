#include "core/units/StepSteerer.h"

namespace Zaro {

StepSteerer::StepSteerer(Steerable& steerable) : m_steerable(steerable) {
    // The unit is kept for the input's owner; the keys themselves only sum steps.
    (void)m_steerable;
}

void StepSteerer::Clear() {
    m_current = GeometryLib::FPoint();
    m_up = m_down = m_left = m_right = false;
}

void StepSteerer::Hold(bool& held, const GeometryLib::FPoint& step) {
    if (!held) {
        held = true;
        m_current += step;
    }
}

void StepSteerer::Release(bool& held, const GeometryLib::FPoint& step) {
    if (held) {
        held = false;
        m_current -= step;
    }
}

} // namespace Zaro
