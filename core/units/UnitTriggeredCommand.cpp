/*
 * Runs commands, handing the triggering unit to those that accept one before they execute.
 */
#include "core/units/UnitTriggeredCommand.h"

namespace Zaro {

void ExecuteFor(Zavediduver::Command& command, SteerableUnit* unit) {
    // UnitTriggeredCommand does not derive from Command, so only the object's real type tells. A
    // null unit is passed on too.
    if (auto* triggered = dynamic_cast<UnitTriggeredCommand*>(&command)) {
        triggered->SetTriggeringUnit(unit);
    }
    command.Execute();
}

void ExecuteFor(const std::vector<std::unique_ptr<Zavediduver::Command>>& commands,
                SteerableUnit* unit) {
    for (const std::unique_ptr<Zavediduver::Command>& command : commands) {
        if (command) {
            ExecuteFor(*command, unit);
        }
    }
}

} // namespace Zaro
