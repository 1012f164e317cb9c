/*
 * Each effect here acts by giving the unit's steerer a new modifier bound to that unit's own
 * steerable. The steerer takes ownership and the effect keeps no trace of the unit, so one effect
 * object can be applied to many units. The unit pointer must not be null.
 */
#include "core/units/SlowEffects.h"

#include "core/units/DragModifier.h"
#include "core/units/SteerableUnit.h"
#include "core/units/SteeringSpeedModifier.h"

namespace Zaro {

std::unique_ptr<EffectResult> Slow::Apply(SteerableUnit* unit) {
    unit->steerer.AppendModifier(
        std::make_unique<SteeringSpeedModifier>(unit->steerable, m_fraction),
        ModifierID::SteeringSpeed);
    return EffectResult::CreateApplied(EffectID::Slow, unit);
}

TimedSlow::TimedSlow(PlayerState state, float duration, float fraction)
    : m_duration(duration), m_fraction(fraction), m_state(state) {}

TimedSlow::TimedSlow(float duration, float fraction)
    : TimedSlow(PlayerState::None, duration, fraction) {}

std::unique_ptr<EffectResult> TimedSlow::Apply(SteerableUnit* unit) {
    unit->steerer.AppendModifier(std::make_unique<TimedSteeringSpeedModifier>(
                                     unit->steerable, m_duration, m_fraction, m_state),
                                 ModifierID::TimedSteeringSpeed);
    // Reports the same effect ID as Slow, so the ID in a result does not tell the two apart; the
    // modifier ID does.
    return EffectResult::CreateApplied(EffectID::Slow, unit);
}

std::unique_ptr<EffectResult> ZeroFriction::Apply(SteerableUnit* unit) {
    unit->steerer.AppendModifier(std::make_unique<DragModifier>(unit->steerable), ModifierID::Drag);
    return EffectResult::CreateApplied(EffectID::ZeroFriction, unit);
}

} // namespace Zaro
