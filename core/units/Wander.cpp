/*
 * Steers by adding two vectors of equal magnitude, one along the velocity and one at an angle that
 * takes a small random step after each use.
 */
#include "core/units/Wander.h"

#include "core/units/Steerable.h"
#include "core/units/VectorMath.h"
#include "foundation/utilities/EasyRandom.h"

#include <cmath>

namespace Zaro {

// The half spread is stored in radians: 30 degrees gives about 0.26.
Wander::Wander(Steerable& steerable, float magnitude, float spread)
    : m_steerable(steerable), m_magnitude(magnitude),
      m_halfSpread(spread * 0.5f * 3.14159f / 180.0f) {}

SteeringForces Wander::Steer(float) {
    SteeringForces forces;
    const float angle = m_wanderAngle;
    // A unit at rest has no direction, so only the second push remains; angle 0 points it along
    // +y.
    forces.steering = Direction(m_steerable.GetVelocity()) * m_magnitude +
                      GeometryLib::FPoint(-std::sin(angle), std::cos(angle)) * m_magnitude;
    m_wanderAngle += Zavediduver::EasyRandom::RandFloat(-m_halfSpread, m_halfSpread);
    return forces;
}

std::unique_ptr<Steering> Wander::CloneTo(Steerable& steerable) const {
    return std::make_unique<Wander>(steerable, 30.0f, 30.0f);
}

} // namespace Zaro
