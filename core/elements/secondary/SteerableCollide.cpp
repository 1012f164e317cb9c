#include "core/elements/secondary/SteerableCollide.h"

#include "core/elements/secondary/SecondarySteerableUnitManager.h"
#include "core/units/Steerable.h"
#include "core/units/VectorMath.h"

namespace Zaro {

namespace {

// The part of its radius by which a secondary unit lets others come closer before pushing.
constexpr float kReachShrink = -0.1f;

} // namespace

SteeringForces SteerableCollide::Steer(float /*dt*/) {
    const GeometryLib::FPoint position = m_steerable.GetPosition();
    const float speed = Length(m_steerable.GetVelocity());
    SteeringForces forces;
    for (SecondarySteerableUnit* other :
         m_units.GetUnitsAtPosition(GeometryLib::FPointToPoint(position))) {
        if (&other->GetUnit().steerable == &m_steerable) {
            continue;
        }
        if (other->IsTouching(position, kReachShrink * other->GetRadius())) {
            forces.avoidance += other->GetAvoidanceDirection(position, position) * speed;
        }
    }
    return forces;
}

std::unique_ptr<Steering> SteerableCollide::CloneTo(Steerable& /*steerable*/) const {
    return nullptr;
}

} // namespace Zaro
