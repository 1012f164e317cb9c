/*
 * Steers in three zones by distance to the target: full speed outside the radius, proportional
 * braking inside it, and a finish close to the point.
 */
#include "core/units/Arrival.h"

#include "core/units/Steerable.h"
#include "core/units/VectorMath.h"

namespace Zaro {

namespace {

constexpr float kArrivedDistance = 2.0f;

} // namespace

Arrival::Arrival(Steerable& steerable, const GeometryLib::FPoint& target, float radius)
    : ExternalTimedSteering(steerable), m_target(target), m_radius(radius) {}

SteeringForces Arrival::Steer(float dt) {
    SteeringForces forces;
    if (HasTimedOut(dt)) {
        return forces;
    }
    const GeometryLib::FPoint toTarget = m_target - m_steerable.GetPosition();
    const float distance = Length(toTarget);
    const float maxSpeed = m_steerable.GetMaxSteeringSpeed();
    // Testing the radius first also guards the division below: a distance under m_radius means the
    // radius is above zero.
    if (distance >= m_radius) {
        forces.steering = Direction(toTarget) * maxSpeed - m_steerable.GetSteering();
        return forces;
    }
    if (distance < kArrivedDistance) {
        Finish();
        return forces;
    }
    // Braking goes through the stopping part, so the max stopping force limits it.
    const GeometryLib::FPoint fullSpeed = Direction(toTarget) * maxSpeed * distance;
    // With a radius of 100, a distance of 50 and a top speed of 200, the wanted speed is 200 * 50
    // / 100 = 100.
    const GeometryLib::FPoint wanted(fullSpeed.x / m_radius, fullSpeed.y / m_radius);
    forces.stopping = wanted - m_steerable.GetSteering();
    const GeometryLib::FPoint& external = m_steerable.GetExternal();
    if (Length(external) > 0.0f) {
        // Cancels the whole external part while braking, so a push does not carry the unit past
        // the point.
        forces.externalStopping = external * -1.0f;
    }
    return forces;
}

std::unique_ptr<Steering> Arrival::CloneTo(Steerable& steerable) const {
    return std::make_unique<Arrival>(steerable, m_target, m_radius);
}

} // namespace Zaro
