#pragma once

#include "core/units/Steering.h"

namespace Zaro {

class SecondarySteerableUnitManager;

// Pushes a unit off the secondary units indexed under its cell: inside 0.9 of a secondary
// unit's radius it is pushed away from that unit's centre at its own speed. Permanent.
class SteerableCollide : public Steering {
public:
    SteerableCollide(Steerable& steerable, SecondarySteerableUnitManager& units)
        : m_steerable(steerable), m_units(units) {}

    SteeringForces Steer(float dt) override;
    // Not carried over to a copy of the unit.
    std::unique_ptr<Steering> CloneTo(Steerable& steerable) const override;
    bool ShouldRemove() override { return false; }

private:
    Steerable& m_steerable;
    SecondarySteerableUnitManager& m_units;
};

} // namespace Zaro
