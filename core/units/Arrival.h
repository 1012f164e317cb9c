#pragma once

#include "core/units/ExternalTimedSteering.h"
#include "foundation/geometry/FPoint.h"

namespace Zaro {

// Goes to a point and stops there, slowing down linearly inside the radius. Finishes on
// arriving within 2 units, or when pushed for the external timeout.
class Arrival : public ExternalTimedSteering {
public:
    Arrival(Steerable& steerable, const GeometryLib::FPoint& target, float radius);

    SteeringForces Steer(float dt) override;
    std::unique_ptr<Steering> CloneTo(Steerable& steerable) const override;

private:
    GeometryLib::FPoint m_target;
    float m_radius;
};

} // namespace Zaro
