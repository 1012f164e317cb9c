/*
 * Carries out the map actions on doors, levers, multi levers and steerable elements, and registers
 * the builders that make these commands from records. A builder copies the record's numbers into
 * the command; the element is looked up only in Execute. Lever commands change the lever first and
 * run its effect's commands afterwards, and only when the on state, or for a multi lever the
 * completeness of the set, has really changed.
 */
#include "core/elements/actions/ElementCommands.h"

#include "core/elements/NumberedElementManager.h"
#include "core/elements/actions/ActionFactoryImpl.h"
#include "core/elements/doors/Door.h"
#include "core/elements/levers/LeverEffect.h"
#include "core/elements/levers/MultiLever.h"
#include "core/elements/levers/MultiLeverEffect.h"
#include "core/elements/scripted/ScriptedSteerableIME.h"
#include "core/level/events/ActionData.h"

namespace Zaro {

// The lookup throws when no door has the number, so its result is used without a null check here
// and in the commands below.
void DoorOpenCommand::Execute() {
    m_elements.GetElement<Door>(m_number)->Open();
}

void DoorCloseCommand::Execute() {
    m_elements.GetElement<Door>(m_number)->Close();
}

void ToggleDoorCommand::Execute() {
    auto* door = m_elements.GetElement<Door>(m_number);
    if (door->IsOpened()) {
        door->Close();
    } else {
        door->Open();
    }
}

void TurnOnSwitchCommand::Execute() {
    auto* lever = m_elements.GetElement<Lever>(m_number);
    if (lever->IsOn()) {
        return;
    }
    lever->TurnOn();
    // A null effect or one of another type makes the cast give null: the lever is then on, but no
    // commands run.
    if (const auto* effect = dynamic_cast<LeverEffect*>(lever->GetEffect())) {
        effect->ExecuteOnCommands();
    }
}

void TurnOffSwitchCommand::Execute() {
    auto* lever = m_elements.GetElement<Lever>(m_number);
    // A lever that is already off returns here, so a repeated action does not run the off-commands
    // a second time.
    if (!lever->IsOn()) {
        return;
    }
    lever->TurnOff();
    if (const auto* effect = dynamic_cast<LeverEffect*>(lever->GetEffect())) {
        effect->ExecuteOffCommands();
    }
}

void MultiSwitchCommand::Execute() {
    auto* lever = m_elements.GetElement<MultiLever>(m_number);
    // Read before the sub-switch moves, because only a change of the whole set may run commands.
    // With three sub-switches and two of them on, turning the third on goes from false to true and
    // runs the on-commands. Turning one off then runs the off-commands, and turning off a second
    // one changes nothing more.
    const bool wasComplete = lever->AreAllLeversOn();
    if (m_turn == Turn::On) {
        lever->SetLeverNumberOn(m_lever);
    } else {
        lever->SetLeverNumberOff(m_lever);
    }
    const bool complete = lever->AreAllLeversOn();
    if (complete == wasComplete) {
        return;
    }
    // The sub-switch has already been set at this point, so an unsuitable effect costs the
    // commands but does not undo the switch.
    const auto* effect = dynamic_cast<MultiLeverEffect*>(lever->GetEffect());
    if (effect == nullptr) {
        m_logger.Log(Zavediduver::Logger::WARN,
                     m_turn == Turn::On
                         ? "multi switch ON cannot be applied when effect is not multilevereffect"
                         : "multi switch OFF cannot be applied when effect is not "
                           "multilevereffect");
        return;
    }
    // The two readings differ here, so the new one alone tells the direction.
    if (complete) {
        effect->ExecuteOnCommands();
    } else {
        effect->ExecuteOffCommands();
    }
}

void SetSecondarySteerableGenericStateCommand::Execute() {
    auto* element = m_elements.GetElement<SteerableIME>(m_number);
    // Starts from the element's present state so that the other fields go back unchanged. SetState
    // gets the address of this local, which is valid only during the call.
    SecondarySteerableUnitState state = element->GetSecondaryUnitState();
    state.genericState = m_state;
    element->SetState(&state);
}

void NextActionScriptedSteerableCommand::Execute() {
    m_elements.GetElement<ScriptedSteerableIME>(m_number)->NextAction();
}

namespace {

template <typename CommandType> ActionFactoryImpl::Builder NumberRow(const char* message) {
    return [message](const ActionFactoryImpl& factory, unsigned int /*clientId*/) {
        const auto& record = factory.RecordAs<NumberActionData>(message);
        return ActionFactoryImpl::Command(
            std::make_unique<CommandType>(factory.GetElements(), record.number));
    };
}

// The turn is fixed when the type is registered; the record supplies only the multi lever's number
// and the sub-switch.
ActionFactoryImpl::Builder MultiSwitchRow(MultiSwitchCommand::Turn turn) {
    return [turn](const ActionFactoryImpl& factory, unsigned int /*clientId*/) {
        const auto& record = factory.RecordAs<TwoNumbersActionData>("not numbers data");
        return ActionFactoryImpl::Command(std::make_unique<MultiSwitchCommand>(
            factory.GetElements(), record.number, record.value, turn));
    };
}

} // namespace

void AddElementActionTypes(ActionFactoryImpl& factory) {
    factory.AddTypes(10, 10, NumberRow<DoorOpenCommand>("not trap number data"));
    factory.AddTypes(11, 11, NumberRow<DoorCloseCommand>("not trap number data"));
    factory.AddTypes(12, 12, NumberRow<TurnOnSwitchCommand>("not numbers data"));
    factory.AddTypes(13, 13, NumberRow<TurnOffSwitchCommand>("not numbers data"));
    factory.AddTypes(17, 17, MultiSwitchRow(MultiSwitchCommand::Turn::On));
    factory.AddTypes(18, 18, MultiSwitchRow(MultiSwitchCommand::Turn::Off));
    factory.AddTypes(28, 28, NumberRow<ToggleDoorCommand>("not trap number data"));
    factory.AddTypes(39, 39, [](const ActionFactoryImpl& actions, unsigned int /*clientId*/) {
        const auto& record = actions.RecordAs<TwoNumbersActionData>("not two number action data");
        // The value is cut to its low byte, so 258 is stored as 2.
        return ActionFactoryImpl::Command(
            std::make_unique<SetSecondarySteerableGenericStateCommand>(
                actions.GetElements(), record.number, static_cast<uint8_t>(record.value)));
    });
    factory.AddTypes(42, 42, NumberRow<NextActionScriptedSteerableCommand>("not number data"));
}

} // namespace Zaro
