#pragma once

#include "foundation/utilities/Command.h"

#include <memory>
#include <vector>

namespace Zaro {

class ActionData;

// Turns the action records of a map into commands. The caller owns what it gets.
class ActionFactory {
public:
    virtual ~ActionFactory() = default;
    // The client id is that of the unit whose arrival fired the event, 0 when none did.
    virtual Zavediduver::Command* DoCreate(ActionData* action, unsigned int clientId) = 0;
    // One command per record, in record order; a failing record throws and yields nothing.
    virtual std::vector<Zavediduver::Command*>
    DoCreate(std::vector<std::unique_ptr<ActionData>>& actions, unsigned int clientId) = 0;
};

// The commands of an action list, owned from the moment they are made.
inline std::vector<std::unique_ptr<Zavediduver::Command>>
CreateOwnedCommands(ActionFactory& factory, std::vector<std::unique_ptr<ActionData>>& actions,
                    unsigned int clientId) {
    std::vector<std::unique_ptr<Zavediduver::Command>> commands;
    for (Zavediduver::Command* command : factory.DoCreate(actions, clientId)) {
        commands.emplace_back(command);
    }
    return commands;
}

} // namespace Zaro
