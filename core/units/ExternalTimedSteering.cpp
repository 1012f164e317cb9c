/*
 * Times how long the unit's external part stays longer than 1 and ends the behaviour at the
 * timeout.
 */
#include "core/units/ExternalTimedSteering.h"

#include "core/units/Steerable.h"
#include "core/units/VectorMath.h"

namespace Zaro {

bool ExternalTimedSteering::HasTimedOut(float dt) {
    if (Length(m_steerable.GetExternal()) > 1.0f) {
        m_externalTime += dt;
    } else {
        // One calm step restarts the clock: 0.3 s of push, a calm step and another 0.3 s do not
        // reach the default 0.5.
        m_externalTime = 0.0f;
    }
    if (m_externalTime >= m_externalTimeout) {
        Finish();
        return true;
    }
    return false;
}

void ExternalTimedSteering::Finish() {
    m_steerable.SetSteering(GeometryLib::FPoint());
    m_shouldRemove = true;
}

} // namespace Zaro
