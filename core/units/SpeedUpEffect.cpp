/*
 * Marks the unit with a state and hands its steerer a SpeedUpModifier holding the same state. Both
 * must carry the same value, because the modifier removes that state when its time runs out.
 */
#include "core/units/SpeedUpEffect.h"

#include "core/units/SpeedUpModifier.h"
#include "core/units/SteerableUnit.h"

namespace Zaro {

SpeedUpEffect::SpeedUpEffect(float speed, float duration, PlayerState state)
    : m_duration(duration), m_maxSteeringSpeed(speed), m_state(state) {}

std::unique_ptr<EffectResult> SpeedUpEffect::Apply(SteerableUnit* unit) {
    auto modifier =
        std::make_unique<SpeedUpModifier>(unit->steerable, m_maxSteeringSpeed, m_duration, m_state);
    unit->steerable.GetStateManager().Add(m_state);
    unit->steerer.AppendModifier(std::move(modifier), ModifierID::SpeedUp);
    return EffectResult::CreateApplied(EffectID::SpeedUp, nullptr);
}

} // namespace Zaro
