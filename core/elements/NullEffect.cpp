/*
 * Builds an applied result carrying the Action id, nothing more.
 */
#include "core/elements/NullEffect.h"

namespace Zaro {

std::unique_ptr<EffectResult> NullEffect::Apply(SteerableUnit* unit) {
    return EffectResult::CreateApplied(EffectID::Action, unit);
}

} // namespace Zaro
