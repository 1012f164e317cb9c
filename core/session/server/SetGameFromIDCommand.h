#pragma once

#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>

namespace Halvo {
class CommandPusher;
}

namespace Zaro {

class GameInstance;

// The host tells the server which host id it belongs to (command 10, payload one u32); the
// server answers with game ready (24). Runs on the server thread.
class SetGameFromIDCommand : public Halvo::IncomingCommand {
public:
    // Reads the host id from the payload; throws Zavediduver::ReadError when it is short.
    // Neither the instance nor the pusher is owned.
    SetGameFromIDCommand(const Halvo::CommandHeader& header, Zavediduver::Buffer payload,
                         GameInstance& instance, const Halvo::CommandPusher& replies);

    void Execute() override;
    void PushGameReadyCommand();

    uint32_t GetHostID() const { return m_hostId; }

private:
    GameInstance& m_instance;
    uint32_t m_hostId;
    const Halvo::CommandPusher& m_replies;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
