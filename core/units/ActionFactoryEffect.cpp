#include "core/units/ActionFactoryEffect.h"

#include "core/units/ActionFactory.h"
#include "foundation/utilities/Command.h"

namespace Zaro {

std::unique_ptr<EffectResult> ActionFactoryEffect::Apply(SteerableUnit* unit) {
    // Owned from the start, so a command that throws does not leak the others.
    for (const auto& command : CreateOwnedCommands(m_factory, m_actions, 0)) {
        if (command) {
            command->Execute();
        }
    }
    return EffectResult::CreateApplied(EffectID::Action, unit);
}

} // namespace Zaro
