/*
 * Turns contact into a one-step external push: the steering handed over asks for removal at once,
 * so a lasting push needs repeated calls.
 */
#include "core/units/ConveyerEffect.h"

#include "core/units/ExternalSteering.h"
#include "core/units/SteerableUnit.h"

namespace Zaro {

std::unique_ptr<EffectResult> ConveyerEffect::Apply(SteerableUnit* unit) {
    std::unique_ptr<Steering> push = std::make_unique<ExternalSteering>(unit->steerable, m_push);
    unit->steerer.AppendExternal(push);
    return EffectResult::CreateApplied(EffectID::Conveyer, unit);
}

} // namespace Zaro
