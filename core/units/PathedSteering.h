#pragma once

#include "core/units/ExternalTimedSteering.h"
#include "foundation/geometry/FPoint.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Zaro {

// Follows a list of waypoints: seeks each until within the waypoint radius, then arrives
// at the last one.
class PathedSteering : public ExternalTimedSteering {
public:
    PathedSteering(Steerable& steerable, const std::vector<GeometryLib::FPoint>& waypoints,
                   float radius);

    SteeringForces Steer(float dt) override;
    std::unique_ptr<Steering> CloneTo(Steerable& steerable) const override;

    // Runs once, when the unit reaches the last waypoint.
    void SetArrivedCallback(std::function<void()> callback) { m_arrived = std::move(callback); }

private:
    std::vector<GeometryLib::FPoint> m_waypoints;
    uint32_t m_index = 0;
    float m_radius;
    std::function<void()> m_arrived;
};

} // namespace Zaro
