#pragma once

#include "core/units/Steering.h"

namespace Zaro {

// Roams at random: along the current velocity plus a push whose heading drifts by up to
// half the spread each step.
class Wander : public Steering {
public:
    // The spread is in degrees.
    Wander(Steerable& steerable, float magnitude, float spread);

    SteeringForces Steer(float dt) override;
    std::unique_ptr<Steering> CloneTo(Steerable& steerable) const override;

private:
    Steerable& m_steerable;
    float m_magnitude;
    float m_halfSpread;
    float m_wanderAngle = 0.0f;
};

} // namespace Zaro
