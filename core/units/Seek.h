#pragma once

#include "core/units/Steering.h"
#include "foundation/geometry/FPoint.h"

namespace Zaro {

// Full speed toward a point, for ever.
class Seek : public Steering {
public:
    Seek(Steerable& steerable, const GeometryLib::FPoint& target);

    SteeringForces Steer(float dt) override;
    std::unique_ptr<Steering> CloneTo(Steerable& steerable) const override;

private:
    Steerable& m_steerable;
    GeometryLib::FPoint m_target;
};

} // namespace Zaro
