#pragma once

#include "foundation/utilities/Command.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>

namespace Zaro {

class NumberedElementManager;

// Commands on the numbered doors, levers and secondary units. An unknown number, or an element
// of another kind, raises the element index's error from Execute.

class DoorOpenCommand : public Zavediduver::Command {
public:
    DoorOpenCommand(NumberedElementManager& elements, uint32_t number)
        : m_elements(elements), m_number(number) {}

    void Execute() override;

private:
    NumberedElementManager& m_elements;
    uint32_t m_number;
};

class DoorCloseCommand : public Zavediduver::Command {
public:
    DoorCloseCommand(NumberedElementManager& elements, uint32_t number)
        : m_elements(elements), m_number(number) {}

    void Execute() override;

private:
    NumberedElementManager& m_elements;
    uint32_t m_number;
};

// Closes an open door, opens a closed one.
class ToggleDoorCommand : public Zavediduver::Command {
public:
    ToggleDoorCommand(NumberedElementManager& elements, uint32_t number)
        : m_elements(elements), m_number(number) {}

    void Execute() override;

private:
    NumberedElementManager& m_elements;
    uint32_t m_number;
};

// Turns a lever on (or off) unless it already is, and then runs the commands that its effect
// runs for that position.
class TurnOnSwitchCommand : public Zavediduver::Command {
public:
    TurnOnSwitchCommand(NumberedElementManager& elements, uint32_t number, bool on = true)
        : m_elements(elements), m_number(number), m_on(on) {}

    void Execute() override;

private:
    NumberedElementManager& m_elements;
    uint32_t m_number;
    bool m_on;
};

class TurnOffSwitchCommand : public TurnOnSwitchCommand {
public:
    TurnOffSwitchCommand(NumberedElementManager& elements, uint32_t number)
        : TurnOnSwitchCommand(elements, number, false) {}
};

// Sets one sub-switch of a multi lever. When that completes or breaks the set, the multi
// lever's effect runs its on- or off-commands; an effect of another kind is logged.
class TurnOnMultiSwitchCommand : public Zavediduver::Command {
public:
    TurnOnMultiSwitchCommand(NumberedElementManager& elements, uint32_t lever, uint32_t subSwitch,
                             bool on = true)
        : m_elements(elements), m_lever(lever), m_subSwitch(subSwitch), m_on(on) {}

    void Execute() override;

private:
    NumberedElementManager& m_elements;
    uint32_t m_lever;
    uint32_t m_subSwitch;
    bool m_on;
    Zavediduver::Logger m_logger;
};

class TurnOffMultiSwitchCommand : public TurnOnMultiSwitchCommand {
public:
    TurnOffMultiSwitchCommand(NumberedElementManager& elements, uint32_t lever, uint32_t subSwitch)
        : TurnOnMultiSwitchCommand(elements, lever, subSwitch, false) {}
};

// Gives a secondary unit's element a generic state, through its own state record.
class SetSecondarySteerableGenericStateCommand : public Zavediduver::Command {
public:
    SetSecondarySteerableGenericStateCommand(NumberedElementManager& elements, uint32_t number,
                                             uint8_t state)
        : m_elements(elements), m_number(number), m_state(state) {}

    void Execute() override;

private:
    NumberedElementManager& m_elements;
    uint32_t m_number;
    uint8_t m_state;
};

} // namespace Zaro
