/*
 * Returns the change that turns the current steering into full steering speed toward the target:
 * with a limit of 200, a target along +x and steering (0, 50), it is (200, -50).
 */
#include "core/units/Seek.h"

#include "core/units/Steerable.h"
#include "core/units/VectorMath.h"

namespace Zaro {

Seek::Seek(Steerable& steerable, const GeometryLib::FPoint& target)
    : m_steerable(steerable), m_target(target) {}

SteeringForces Seek::Steer(float) {
    SteeringForces forces;
    forces.steering =
        Direction(m_target - m_steerable.GetPosition()) * m_steerable.GetMaxSteeringSpeed() -
        m_steerable.GetSteering();
    return forces;
}

std::unique_ptr<Steering> Seek::CloneTo(Steerable& steerable) const {
    return std::make_unique<Seek>(steerable, m_target);
}

} // namespace Zaro
