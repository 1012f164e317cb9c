#include "core/elements/levers/LeverEffect.h"

#include "core/elements/levers/Lever.h"
#include "core/elements/levers/LeverEffectResult.h"
#include "core/units/SteerableUnit.h"
#include "foundation/utilities/Command.h"

namespace Zaro {

void ExecuteAll(const LeverEffect::Commands& commands) {
    for (const std::unique_ptr<Zavediduver::Command>& command : commands) {
        command->Execute();
    }
}

LeverEffect::LeverEffect(Commands onCommands, Commands offCommands)
    : m_onCommands(std::move(onCommands)), m_offCommands(std::move(offCommands)) {}

LeverEffect::~LeverEffect() = default;

void LeverEffect::ExecuteOnCommands() const {
    ExecuteAll(m_onCommands);
}

void LeverEffect::ExecuteOffCommands() const {
    ExecuteAll(m_offCommands);
}

std::unique_ptr<EffectResult> LeverEffect::Apply(SteerableUnit* unit) {
    using Applied = EffectResult::Applied;
    if (m_lever == nullptr || unit->steerable.GetStateManager().IsOvertakeState()) {
        return std::make_unique<LeverEffectResult>(unit, Applied::No, m_lever);
    }
    if (m_lever->IsOn()) {
        m_lever->TurnOff();
        ExecuteOffCommands();
    } else {
        m_lever->TurnOn();
        ExecuteOnCommands();
    }
    return std::make_unique<LeverEffectResult>(unit, Applied::Yes, m_lever);
}

} // namespace Zaro
