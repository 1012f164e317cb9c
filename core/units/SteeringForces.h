#pragma once

#include "foundation/geometry/FPoint.h"

namespace Zaro {

// One step's force contributions. Behaviours return one, modifiers change one in place and
// Steerable::AddSteeringForces consumes one.
struct SteeringForces {
    GeometryLib::FPoint steering;
    GeometryLib::FPoint stopping;
    GeometryLib::FPoint avoidance;
    GeometryLib::FPoint external;
    GeometryLib::FPoint externalStopping;

    SteeringForces& operator+=(const SteeringForces& other) {
        steering += other.steering;
        stopping += other.stopping;
        avoidance += other.avoidance;
        external += other.external;
        externalStopping += other.externalStopping;
        return *this;
    }
};

} // namespace Zaro
