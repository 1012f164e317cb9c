#pragma once

#include "core/units/Effect.h"
#include "core/units/PlayerState.h"

namespace Zaro {

// The freeze field: brakes the unit toward a share of its steering speed on the next step.
class Slow : public Effect {
public:
    explicit Slow(float fraction) : m_fraction(fraction) {}

    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

private:
    float m_fraction;
};

// The slow field and the rat trap's hold: the unit keeps a share of its steering speed for
// the duration; renewed contact restarts the time.
class TimedSlow : public Effect {
public:
    TimedSlow(PlayerState state, float duration, float fraction);
    TimedSlow(float duration, float fraction);

    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

private:
    float m_duration;
    float m_fraction;
    PlayerState m_state;
};

// The ice floor.
class ZeroFriction : public Effect {
public:
    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;
};

} // namespace Zaro
