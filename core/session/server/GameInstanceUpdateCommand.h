#pragma once

#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/Logger.h"

namespace Halvo {
class CommandPusher;
}

namespace Zaro {

class GameInstance;
class MultiClientTickTracker;

// A client asks for the game instance (command 11): it is entered into the instance's
// clients, answered with the instance (12) and counted as having ticked. Runs on the server
// thread. None of the parts is owned.
class GameInstanceUpdateCommand : public Halvo::IncomingCommand {
public:
    GameInstanceUpdateCommand(const Halvo::CommandHeader& header, GameInstance& instance,
                              MultiClientTickTracker& ticks, const Halvo::CommandPusher& replies)
        : IncomingCommand(header), m_instance(instance), m_ticks(ticks), m_replies(replies) {}

    void Execute() override;

private:
    GameInstance& m_instance;
    MultiClientTickTracker& m_ticks;
    const Halvo::CommandPusher& m_replies;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
