/*
 * Flips a lever and runs the command list of its new position. Apply turns the lever before
 * running the commands, so a command that reads the lever sees the new position. The two Execute
 * methods run a list without a unit and leave the lever as it is.
 */
#include "core/elements/levers/LeverEffect.h"

#include "core/elements/levers/Lever.h"
#include "core/elements/levers/LeverEffectResult.h"
#include "core/units/SteerableUnit.h"
#include "core/units/UnitTriggeredCommand.h"
#include "foundation/utilities/Command.h"

namespace Zaro {

LeverEffect::LeverEffect(Commands onCommands, Commands offCommands)
    : m_onCommands(std::move(onCommands)), m_offCommands(std::move(offCommands)) {}

LeverEffect::~LeverEffect() = default;

void LeverEffect::ExecuteOnCommands() const {
    ExecuteFor(m_onCommands, nullptr);
}

void LeverEffect::ExecuteOffCommands() const {
    ExecuteFor(m_offCommands, nullptr);
}

std::unique_ptr<EffectResult> LeverEffect::Apply(SteerableUnit* unit) {
    using Applied = EffectResult::Applied;
    // A null lever ends the test before the unit is read. An overtaken unit gets Applied::No and
    // the lever keeps its position.
    if (m_lever == nullptr || unit->steerable.GetStateManager().IsOvertakeState()) {
        return std::make_unique<LeverEffectResult>(unit, Applied::No, m_lever);
    }
    if (m_lever->IsOn()) {
        m_lever->TurnOff();
        ExecuteFor(m_offCommands, unit);
    } else {
        m_lever->TurnOn();
        ExecuteFor(m_onCommands, unit);
    }
    return std::make_unique<LeverEffectResult>(unit, Applied::Yes, m_lever);
}

} // namespace Zaro
