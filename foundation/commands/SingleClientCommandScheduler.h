#pragma once

#include "foundation/commands/CommandScheduler.h"

namespace Halvo {

class CommandManager;
class CommandResponseManager;

// The scheduler of a client, which hears from one peer: every command goes to one manager,
// and answers are filed only when expected.
class SingleClientCommandScheduler : public CommandScheduler {
public:
    // Neither is owned.
    SingleClientCommandScheduler(Zavediduver::ClientDataQueue& incoming, CommandManager& manager)
        : CommandScheduler(incoming), m_manager(&manager) {}

    void SetResponseManager(CommandResponseManager* responses) { m_responses = responses; }
    // False for null. An answer (responds-to not 0) is queued only when a response manager
    // expects it, and the expectation is then used up; anything else is queued.
    bool ShouldQueue(IncomingCommand* command) const;

    void ProcessIncomingCommandData(Zavediduver::ClientData& data) const override;

private:
    CommandManager* m_manager;
    CommandResponseManager* m_responses = nullptr;
};

} // namespace Halvo
