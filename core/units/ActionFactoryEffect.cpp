#include "core/units/ActionFactoryEffect.h"

#include "core/units/ActionFactory.h"
#include "foundation/utilities/Command.h"

namespace Zaro {

std::unique_ptr<EffectResult> ActionFactoryEffect::Apply(SteerableUnit* unit) {
    // Owned here from the start, so a command that throws does not leak the others.
    std::vector<std::unique_ptr<Zavediduver::Command>> commands;
    for (Zavediduver::Command* command : m_factory.DoCreate(m_actions, 0)) {
        commands.emplace_back(command);
    }
    for (const auto& command : commands) {
        if (command) {
            command->Execute();
        }
    }
    return EffectResult::CreateApplied(EffectID::Action, unit);
}

} // namespace Zaro
