/*
 * Both modifiers compare the unit's steering with a limit, its max steering speed times a
 * fraction, and leave it alone at or below that. The one-step modifier brakes through stopping
 * forces, while the timed one counts its own time and rewrites the steering directly.
 */
#include "core/units/SteeringSpeedModifier.h"

#include "core/units/Steerable.h"
#include "core/units/VectorMath.h"

namespace Zaro {

SteeringSpeedModifier::SteeringSpeedModifier(Steerable& steerable, float fraction)
    : Modifier(steerable), m_fraction(fraction) {}

void SteeringSpeedModifier::Modify(SteeringForces* forces) {
    const GeometryLib::FPoint& steering = m_steerable.GetSteering();
    const float speedLimit = m_steerable.GetMaxSteeringSpeed() * m_fraction;
    if (Length(steering) > speedLimit) {
        forces->stopping += Direction(steering) * -speedLimit;
    }
}

void SteeringSpeedModifier::Update(float) {
    const GeometryLib::FPoint steering = m_steerable.GetSteering();
    const float speedLimit = m_steerable.GetMaxSteeringSpeed() * m_fraction;
    const float length = Length(steering);
    if (length > speedLimit) {
        // Only the excess is braked here: a max of 200, a fraction of 0.25 and a steering length
        // of 80 give a stopping of length 30.
        m_steerable.AddStopping(Direction(steering) * -(length - speedLimit));
    }
}

TimedSteeringSpeedModifier::TimedSteeringSpeedModifier(Steerable& steerable, float duration,
                                                       float fraction, PlayerState state)
    : Modifier(steerable), m_duration(duration), m_fraction(fraction), m_state(state) {}

void TimedSteeringSpeedModifier::Update(float dt) {
    m_elapsed += dt;
    // Exactly at the duration the slow still holds: with a duration of 1 and steps of 0.5, two
    // steps slow and the third ends it.
    if (m_elapsed > m_duration) {
        return;
    }
    const GeometryLib::FPoint steering = m_steerable.GetSteering();
    const float speedLimit = m_steerable.GetMaxSteeringSpeed() * m_fraction;
    if (Length(steering) > speedLimit) {
        m_steerable.SetSteering(Direction(steering) * speedLimit);
    }
}

bool TimedSteeringSpeedModifier::ShouldClear() {
    if (m_elapsed <= m_duration) {
        return false;
    }
    // Asking has a side effect: past the duration, the state is taken off the unit.
    m_steerable.GetStateManager().RemoveState(m_state);
    return true;
}

} // namespace Zaro
