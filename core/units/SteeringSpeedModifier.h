#pragma once

#include "core/units/Modifier.h"
#include "core/units/PlayerState.h"

namespace Zaro {

// Brakes the unit's steering to a share of its max steering speed for one step (the freeze
// field re-applies it on every step of contact).
class SteeringSpeedModifier : public Modifier {
public:
    SteeringSpeedModifier(Steerable& steerable, float fraction);

    void Update(float dt) override;
    bool ShouldClear() override { return true; }
    void Modify(SteeringForces* forces) override;

private:
    float m_fraction;
};

// Cuts the unit's steering to a share of its max steering speed for a while; a renewed
// slow starts its time again. The state, if any, is removed from the unit when it ends.
class TimedSteeringSpeedModifier : public Modifier {
public:
    TimedSteeringSpeedModifier(Steerable& steerable, float duration, float fraction,
                               PlayerState state = PlayerState::None);

    void Apply() override { m_elapsed = 0.0f; }
    void Update(float dt) override;
    bool ShouldClear() override;

private:
    float m_duration;
    float m_fraction;
    float m_elapsed = 0.0f;
    PlayerState m_state;
};

} // namespace Zaro
