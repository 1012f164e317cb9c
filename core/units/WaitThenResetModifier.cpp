/*
 * Counts the step time and, once it reaches the wait, ends the unit's overtaking state and puts it
 * at the respawn position.
 */
#include "core/units/WaitThenResetModifier.h"

#include "core/units/Steerable.h"

namespace Zaro {

WaitThenResetModifier::WaitThenResetModifier(Steerable& steerable, float wait,
                                             const GeometryLib::FPoint& respawnPosition)
    : Modifier(steerable), m_wait(wait), m_respawnPosition(respawnPosition) {}

void WaitThenResetModifier::Update(float dt) {
    m_elapsed += dt;
    if (m_elapsed >= m_wait) {
        m_steerable.GetStateManager().ClearOvertakeState();
        m_steerable.SetPosition(m_respawnPosition);
        // Forces gathered before the reset must not carry over to the respawn position.
        m_steerable.ClearAllForces();
    }
}

} // namespace Zaro
