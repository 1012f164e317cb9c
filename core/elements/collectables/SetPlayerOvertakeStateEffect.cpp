/*
 * Sets the stored overtake state through the unit's state manager and reports the effect as
 * applied, whatever state the unit was in.
 */
#include "core/elements/collectables/SetPlayerOvertakeStateEffect.h"

#include "core/units/SteerableUnit.h"

namespace Zaro {

std::unique_ptr<EffectResult> SetPlayerOvertakeStateEffect::Apply(SteerableUnit* unit) {
    unit->steerable.GetStateManager().SetOvertakeState(m_state);
    return EffectResult::CreateApplied(EffectID::Action, unit);
}

} // namespace Zaro
