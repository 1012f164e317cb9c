#pragma once

#include <memory>
#include <vector>

namespace Zavediduver {
class Command;
}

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

} // namespace Zaro
