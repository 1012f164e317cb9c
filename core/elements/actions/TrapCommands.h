#pragma once

#include "foundation/utilities/Command.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zaro {

class InteractiveMapElement;
class TrapManager;

// A command on the trap or trap group with a number. A number with neither is logged as a
// warning and changes nothing.
class TrapNumberCommand : public Zavediduver::Command {
public:
    TrapNumberCommand(TrapManager& traps, uint32_t number) : m_traps(traps), m_number(number) {}

    void Execute() override;

protected:
    virtual void Apply(InteractiveMapElement& trap) const = 0;
    // The warning is this text, the number, then "that doesn't exist".
    virtual const char* MissingText() const = 0;

private:
    TrapManager& m_traps;
    uint32_t m_number;
    Zavediduver::Logger m_logger;
};

class EnableTrapCommand : public TrapNumberCommand {
public:
    using TrapNumberCommand::TrapNumberCommand;

protected:
    void Apply(InteractiveMapElement& trap) const override;
    const char* MissingText() const override { return "Attempting to enable trap "; }
};

class DisableTrapCommand : public TrapNumberCommand {
public:
    using TrapNumberCommand::TrapNumberCommand;

protected:
    void Apply(InteractiveMapElement& trap) const override;
    const char* MissingText() const override { return "Attempting to disable trap "; }
};

class HideTrapCommand : public TrapNumberCommand {
public:
    using TrapNumberCommand::TrapNumberCommand;

protected:
    void Apply(InteractiveMapElement& trap) const override;
    const char* MissingText() const override { return "Attempting to hide trap "; }
};

class ShowTrapCommand : public TrapNumberCommand {
public:
    using TrapNumberCommand::TrapNumberCommand;

protected:
    void Apply(InteractiveMapElement& trap) const override;
    const char* MissingText() const override { return "Attempting to show trap "; }
};

// Shows a hidden trap, hides a shown one.
class ToggleTrapVisibilityCommand : public TrapNumberCommand {
public:
    using TrapNumberCommand::TrapNumberCommand;

protected:
    void Apply(InteractiveMapElement& trap) const override;
    const char* MissingText() const override { return "Attempting to toggle trap visibility"; }
};

// Disables an enabled trap, enables a disabled one.
class ToggleTrapEnableCommand : public TrapNumberCommand {
public:
    using TrapNumberCommand::TrapNumberCommand;

protected:
    void Apply(InteractiveMapElement& trap) const override;
    const char* MissingText() const override { return "Attempting to toggle trap "; }
};

// Enables or disables the traps or groups of a list in order. The first number with neither
// is logged and ends the command: the rest of the list is left as it is.
class EnableTrapsCommand : public Zavediduver::Command {
public:
    EnableTrapsCommand(TrapManager& traps, std::vector<uint32_t> numbers, bool enable = true);

    void Execute() override;

private:
    TrapManager& m_traps;
    std::vector<uint32_t> m_numbers;
    bool m_enable;
    Zavediduver::Logger m_logger;
};

class DisableTrapsCommand : public EnableTrapsCommand {
public:
    DisableTrapsCommand(TrapManager& traps, std::vector<uint32_t> numbers)
        : EnableTrapsCommand(traps, std::move(numbers), false) {}
};

// Toggles the enabled flag of each map trap of the record's list; groups are not looked up and
// numbers without a trap are skipped. The list is the record's and must outlive the command.
class ToggleTrapsEnableCommand : public Zavediduver::Command {
public:
    ToggleTrapsEnableCommand(TrapManager& traps, const std::vector<uint32_t>* numbers)
        : m_traps(traps), m_numbers(numbers) {}

    void Execute() override;

private:
    TrapManager& m_traps;
    const std::vector<uint32_t>* m_numbers;
};

// Puts the follow-hit arm with the number into an animation state, which also stops its own
// cycle. A number that names no arm changes nothing.
class SetFollowHitTrapStateCommand : public Zavediduver::Command {
public:
    SetFollowHitTrapStateCommand(TrapManager& traps, uint32_t number, uint32_t state)
        : m_traps(traps), m_number(number), m_state(static_cast<uint8_t>(state)) {}

    void Execute() override;

private:
    TrapManager& m_traps;
    uint32_t m_number;
    // The arm's state is one byte wide; the record's wider value is cut to it.
    uint8_t m_state;
};

} // namespace Zaro
