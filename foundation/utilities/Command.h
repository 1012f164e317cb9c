#pragma once

namespace Zavediduver {

// Everything that can be executed: received commands, local follow-ups, map-event actions.
class Command {
public:
    virtual ~Command() = default;
    virtual void Execute() = 0;
};

} // namespace Zavediduver
