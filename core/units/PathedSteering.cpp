/*
 * Turns a list of waypoints into forces, one waypoint at a time. Steer builds a short-lived Seek
 * or Arrival on each call, so the progress kept here between steps is m_index alone. An empty list
 * gives zero forces from the first step, without calling the arrival callback.
 */
#include "core/units/PathedSteering.h"

#include "core/units/Arrival.h"
#include "core/units/Seek.h"
#include "core/units/Steerable.h"
#include "core/units/VectorMath.h"

namespace Zaro {

namespace {

constexpr float kArrivedDistance = 2.0f;
constexpr float kLastWaypointRadius = 16.0f;

} // namespace

PathedSteering::PathedSteering(Steerable& steerable,
                               const std::vector<GeometryLib::FPoint>& waypoints, float radius)
    : ExternalTimedSteering(steerable), m_waypoints(waypoints), m_radius(radius) {}

SteeringForces PathedSteering::Steer(float dt) {
    if (HasTimedOut(dt) || m_index >= m_waypoints.size()) {
        return SteeringForces();
    }
    const GeometryLib::FPoint waypoint = m_waypoints[m_index];
    const float distance = Length(waypoint - m_steerable.GetPosition());
    if (m_index + 1 == m_waypoints.size()) {
        if (distance < kArrivedDistance) {
            if (m_arrived) {
                m_arrived();
            }
            Finish();
            return SteeringForces();
        }
        return Arrival(m_steerable, waypoint, kLastWaypointRadius).Steer(dt);
    }
    // The waypoint was copied before this test, so the step that advances the index still seeks
    // the old one, and at most one waypoint is passed per step.
    if (distance < m_radius) {
        ++m_index;
    }
    return Seek(m_steerable, waypoint).Steer(dt);
}

// The clone starts again at the first waypoint and carries no arrival callback.
std::unique_ptr<Steering> PathedSteering::CloneTo(Steerable& steerable) const {
    return std::make_unique<PathedSteering>(steerable, m_waypoints, m_radius);
}

} // namespace Zaro
