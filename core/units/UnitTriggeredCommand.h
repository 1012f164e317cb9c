#pragma once

#include "foundation/utilities/Command.h"

#include <memory>
#include <vector>

namespace Zaro {

struct SteerableUnit;

// A command that acts on the unit whose contact ran it, when there is one: an exit takes that
// player rather than client 0. Commands an element keeps are told anew before every run.
class UnitTriggeredCommand {
public:
    virtual ~UnitTriggeredCommand() = default;
    // Null when no unit ran the command.
    virtual void SetTriggeringUnit(SteerableUnit* unit) = 0;
};

// Runs the command for the unit (null: none ran it), telling it first if it takes one.
void ExecuteFor(Zavediduver::Command& command, SteerableUnit* unit);
// The same for every command of the list, in order; empty entries are skipped.
void ExecuteFor(const std::vector<std::unique_ptr<Zavediduver::Command>>& commands,
                SteerableUnit* unit);

} // namespace Zaro
