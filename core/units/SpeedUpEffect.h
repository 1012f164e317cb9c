#pragma once

#include "core/units/Effect.h"
#include "core/units/PlayerState.h"

namespace Zaro {

// The cake: raises the unit's max steering speed for a while and marks it with a state.
class SpeedUpEffect : public Effect {
public:
    SpeedUpEffect(float speed, float duration, PlayerState state);

    // The result carries a null unit.
    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

private:
    float m_duration;
    float m_maxSteeringSpeed;
    PlayerState m_state;
};

} // namespace Zaro
