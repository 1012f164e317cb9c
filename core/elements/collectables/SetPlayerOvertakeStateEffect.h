#pragma once

#include "core/units/Effect.h"
#include "core/units/PlayerState.h"

namespace Zaro {

// Gives the unit an overtake state (the ending pick-ups take the unit out with their own
// exit state).
class SetPlayerOvertakeStateEffect : public Effect {
public:
    explicit SetPlayerOvertakeStateEffect(PlayerState state) : m_state(state) {}

    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

private:
    PlayerState m_state;
};

} // namespace Zaro
