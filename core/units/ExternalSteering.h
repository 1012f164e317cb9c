#pragma once

#include "core/units/Steering.h"
#include "foundation/geometry/FPoint.h"

namespace Zaro {

// One step's push of the map (conveyor, vortex): drives the unit's external part toward
// the target, within the external force limit.
class ExternalSteering : public Steering {
public:
    ExternalSteering(Steerable& steerable, const GeometryLib::FPoint& targetExternal);

    SteeringForces Steer(float dt) override;
    std::unique_ptr<Steering> CloneTo(Steerable& steerable) const override;
    bool ShouldRemove() override { return true; }

private:
    Steerable& m_steerable;
    GeometryLib::FPoint m_targetExternal;
};

} // namespace Zaro
