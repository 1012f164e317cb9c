/*
 * Enables, disables, shows, hides and toggles traps by number, and sets the animation state of
 * follow-hit traps. The commands for a single number share TrapNumberCommand::Execute, which does
 * the lookup and the warning and calls the subclass's Apply only with an existing element. The
 * list commands loop on their own and treat a missing number differently: enabling or disabling
 * stops there, toggling goes on.
 */
#include "core/elements/actions/TrapCommands.h"

#include "core/elements/states/InteractiveMapElementState.h"
#include "core/elements/traps/Trap.h"
#include "core/elements/traps/TrapManager.h"
#include "core/elements/traps/spawning/FollowHitTrap.h"

namespace Zaro {

namespace {

std::string MissingTrap(const char* text, uint32_t number) {
    return text + std::to_string(number) + "that doesn't exist";
}

} // namespace

void TrapNumberCommand::Execute() {
    InteractiveMapElement* trap = m_traps.GetElementByNumber(m_number);
    if (trap == nullptr) {
        m_logger.Log(Zavediduver::Logger::WARN, MissingTrap(MissingText(), m_number));
        return;
    }
    Apply(*trap);
}

void EnableTrapCommand::Apply(InteractiveMapElement& trap) const {
    trap.Enable();
}

void DisableTrapCommand::Apply(InteractiveMapElement& trap) const {
    trap.Disable();
}

void HideTrapCommand::Apply(InteractiveMapElement& trap) const {
    trap.Hide();
}

void ShowTrapCommand::Apply(InteractiveMapElement& trap) const {
    trap.Show();
}

void ToggleTrapVisibilityCommand::Apply(InteractiveMapElement& trap) const {
    // The flag is a number, and any nonzero value counts as hidden.
    if (trap.GetState()->hidden != 0) {
        trap.Show();
    } else {
        trap.Hide();
    }
}

void ToggleTrapEnableCommand::Apply(InteractiveMapElement& trap) const {
    if (trap.IsEnabled()) {
        trap.Disable();
    } else {
        trap.Enable();
    }
}

EnableTrapsCommand::EnableTrapsCommand(TrapManager& traps, std::vector<uint32_t> numbers,
                                       bool enable)
    : m_traps(traps), m_numbers(std::move(numbers)), m_enable(enable) {}

void EnableTrapsCommand::Execute() {
    for (uint32_t number : m_numbers) {
        InteractiveMapElement* trap = m_traps.GetElementByNumber(number);
        if (trap == nullptr) {
            m_logger.Log(
                Zavediduver::Logger::WARN,
                MissingTrap(m_enable ? "Attempting to enable trap " : "Attempting to disable trap ",
                            number));
            // Changes already made are kept. For the list 4, 9, 5 with no trap 9, trap 4 is
            // switched, 9 is logged and 5 is never reached.
            return;
        }
        if (m_enable) {
            trap->Enable();
        } else {
            trap->Disable();
        }
    }
}

void ToggleTrapsEnableCommand::Execute() {
    // The list is read through the pointer at run time, so it must not be null, and a number
    // listed twice is toggled twice.
    for (uint32_t number : *m_numbers) {
        Trap* trap = m_traps.GetTrapByNumber(number);
        if (trap == nullptr) {
            continue;
        }
        if (trap->IsEnabled()) {
            trap->Disable();
        } else {
            trap->Enable();
        }
    }
}

void SetFollowHitTrapStateCommand::Execute() {
    // The cast gives null both for a missing trap and for a trap of another kind, so either is
    // passed over without a warning.
    if (auto* arm = dynamic_cast<FollowHitTrap*>(m_traps.GetTrapByNumber(m_number))) {
        arm->SetAnimState(m_state);
    }
}

} // namespace Zaro
