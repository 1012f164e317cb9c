#pragma once

#include "foundation/utilities/Command.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>

namespace Zaro {

class ActionFactoryImpl;
class NumberedElementManager;

// The commands of the map actions that act on doors, levers, multi levers and scripted
// units. Each looks its element up by number when it runs, so an action may name an element
// that the import builds after the record that holds the action; a number that names no
// element of the kind throws std::runtime_error from the lookup.

class ElementCommand : public Zavediduver::Command {
public:
    ElementCommand(NumberedElementManager& elements, uint32_t number)
        : m_elements(elements), m_number(number) {}

protected:
    NumberedElementManager& m_elements;
    uint32_t m_number;
};

class DoorOpenCommand : public ElementCommand {
public:
    using ElementCommand::ElementCommand;
    void Execute() override;
};

class DoorCloseCommand : public ElementCommand {
public:
    using ElementCommand::ElementCommand;
    void Execute() override;
};

class ToggleDoorCommand : public ElementCommand {
public:
    using ElementCommand::ElementCommand;
    void Execute() override;
};

// Turns an off lever on and runs its on-commands; an on lever is left alone.
class TurnOnSwitchCommand : public ElementCommand {
public:
    using ElementCommand::ElementCommand;
    void Execute() override;
};

class TurnOffSwitchCommand : public ElementCommand {
public:
    using ElementCommand::ElementCommand;
    void Execute() override;
};

// Sets sub-switch `lever` of multi lever `number`; when that completes or breaks the set, the
// multi lever's on- or off-commands run at once.
class MultiSwitchCommand : public ElementCommand {
public:
    enum class Turn { On, Off };

    MultiSwitchCommand(NumberedElementManager& elements, uint32_t number, uint32_t lever, Turn turn)
        : ElementCommand(elements, number), m_lever(lever), m_turn(turn) {}
    void Execute() override;

private:
    uint32_t m_lever;
    Turn m_turn;
    Zavediduver::Logger m_logger;
};

class SetSecondarySteerableGenericStateCommand : public ElementCommand {
public:
    SetSecondarySteerableGenericStateCommand(NumberedElementManager& elements, uint32_t number,
                                             uint8_t state)
        : ElementCommand(elements, number), m_state(state) {}
    void Execute() override;

private:
    uint8_t m_state;
};

class NextActionScriptedSteerableCommand : public ElementCommand {
public:
    using ElementCommand::ElementCommand;
    void Execute() override;
};

// The rows of these action types in the action factory's table.
void AddElementActionTypes(ActionFactoryImpl& factory);

} // namespace Zaro
