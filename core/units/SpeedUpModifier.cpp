/*
 * Raises the limit while time remains, with m_savedSpeed doubling as the record that there is
 * something to restore.
 */
#include "core/units/SpeedUpModifier.h"

#include "core/units/Steerable.h"

namespace Zaro {

SpeedUpModifier::SpeedUpModifier(Steerable& steerable, float speed, float duration,
                                 PlayerState state)
    : Modifier(steerable), m_speed(speed), m_duration(duration), m_state(state) {}

SpeedUpModifier::~SpeedUpModifier() {
    RestoreSpeed();
}

void SpeedUpModifier::Apply() {
    // Once the limit equals m_speed, further calls change nothing, so the raised value is not
    // saved over the original.
    if (m_steerable.GetMaxSteeringSpeed() < m_speed) {
        m_savedSpeed = m_steerable.GetMaxSteeringSpeed();
        m_steerable.SetMaxSteeringSpeed(m_speed);
    }
}

void SpeedUpModifier::Update(float dt) {
    m_elapsed += dt;
    if (m_elapsed < m_duration) {
        Apply();
    }
}

bool SpeedUpModifier::ShouldClear() {
    if (m_elapsed < m_duration) {
        return false;
    }
    RestoreSpeed();
    m_steerable.GetStateManager().RemoveState(m_state);
    return true;
}

void SpeedUpModifier::RestoreSpeed() {
    if (m_savedSpeed) {
        m_steerable.SetMaxSteeringSpeed(*m_savedSpeed);
        // Emptied so that the destructor, running after ShouldClear, does not write the old speed
        // a second time.
        m_savedSpeed.reset();
    }
}

} // namespace Zaro
