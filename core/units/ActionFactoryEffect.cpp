#include "core/units/ActionFactoryEffect.h"

#include "core/units/ActionFactory.h"
#include "core/units/UnitTriggeredCommand.h"
#include "foundation/utilities/Command.h"

namespace Zaro {

std::unique_ptr<EffectResult> ActionFactoryEffect::Apply(SteerableUnit* unit) {
    // Owned from the start, so a command that throws does not leak the others.
    ExecuteFor(CreateOwnedCommands(m_factory, m_actions, 0), unit);
    return EffectResult::CreateApplied(EffectID::Action, unit);
}

} // namespace Zaro
