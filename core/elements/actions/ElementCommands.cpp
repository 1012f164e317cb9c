#include "core/elements/actions/ElementCommands.h"

#include "core/elements/NumberedElementManager.h"
#include "core/elements/doors/Door.h"
#include "core/elements/levers/LeverEffect.h"
#include "core/elements/levers/MultiLever.h"
#include "core/elements/levers/MultiLeverEffect.h"
#include "core/elements/secondary/SteerableIME.h"

namespace Zaro {

void DoorOpenCommand::Execute() {
    m_elements.GetElement<Door>(m_number)->Open();
}

void DoorCloseCommand::Execute() {
    m_elements.GetElement<Door>(m_number)->Close();
}

void ToggleDoorCommand::Execute() {
    Door* door = m_elements.GetElement<Door>(m_number);
    if (door->IsOpened()) {
        door->Close();
    } else {
        door->Open();
    }
}

void TurnOnSwitchCommand::Execute() {
    Lever* lever = m_elements.GetElement<Lever>(m_number);
    if (lever->IsOn() == m_on) {
        return;
    }
    if (m_on) {
        lever->TurnOn();
    } else {
        lever->TurnOff();
    }
    if (const auto* effect = dynamic_cast<LeverEffect*>(lever->GetEffect())) {
        ExecuteAll(m_on ? effect->GetOnCommands() : effect->GetOffCommands());
    }
}

void TurnOnMultiSwitchCommand::Execute() {
    MultiLever* lever = m_elements.GetElement<MultiLever>(m_lever);
    const bool before = lever->AreAllLeversOn();
    if (m_on) {
        lever->SetLeverNumberOn(m_subSwitch);
    } else {
        lever->SetLeverNumberOff(m_subSwitch);
    }
    const bool after = lever->AreAllLeversOn();
    if (before == after) {
        return;
    }
    const auto* effect = dynamic_cast<MultiLeverEffect*>(lever->GetEffect());
    if (effect == nullptr) {
        m_logger.Log(
            Zavediduver::Logger::WARN,
            m_on ? "multi switch ON cannot be applied when effect is not multilevereffect"
                 : "multi switch OFF cannot be applied when effect is not multilevereffect");
        return;
    }
    ExecuteAll(after ? effect->GetOnCommands() : effect->GetOffCommands());
}

void SetSecondarySteerableGenericStateCommand::Execute() {
    SteerableIME* element = m_elements.GetElement<SteerableIME>(m_number);
    SecondarySteerableUnitState state = element->GetSecondaryUnitState();
    state.genericState = m_state;
    element->SetState(&state);
}

} // namespace Zaro
