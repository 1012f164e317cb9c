#pragma once

#include "core/units/Steering.h"

namespace Zaro {

class BlockableManager;

// Keeps a unit out of walls: five probes ahead of it find the walls it is about to enter,
// and the avoidance cancels the velocity components that point into each distinct wall, so
// a unit pressed against a wall slides along it. Recomputed every step.
class BlockableAvoid : public Steering {
public:
    BlockableAvoid(Steerable& steerable, BlockableManager& blockables);

    SteeringForces Steer(float dt) override;
    std::unique_ptr<Steering> CloneTo(Steerable& steerable) const override;

private:
    BlockableManager& m_blockables;
    Steerable& m_steerable;
};

} // namespace Zaro
