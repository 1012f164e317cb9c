#pragma once

#include "core/units/SteeringForces.h"

#include <memory>

namespace Zaro {

class Steerable;

// A steering behaviour of one unit. It never moves the unit itself: it returns the forces
// that the steerer sums and the unit then limits.
class Steering {
public:
    virtual ~Steering() = default;
    virtual SteeringForces Steer(float dt) = 0;
    // A behaviour of the same kind steering another unit.
    virtual std::unique_ptr<Steering> CloneTo(Steerable& steerable) const = 0;
    // True once the behaviour has finished; the steerer then destroys it.
    virtual bool ShouldRemove() { return false; }
};

} // namespace Zaro
