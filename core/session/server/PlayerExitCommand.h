#pragma once

#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>

namespace Halvo {
class SenderIdentity;
}

namespace Zavediduver {
class ClientCreator;
class EndpointChanger;
} // namespace Zavediduver

namespace Zaro {

class GameInstance;
class MultiClientCommandPusher;
class MultiClientTickTracker;

// A client leaves the game (command 9): it is removed from the game instance and from every
// per-client part of the server, is sent its exit confirmation (14), the clients that have
// ticked are told (9) and the host gets the game instance as it now is (26). Runs on the
// server thread, as a local command of the master manager. None of the parts is owned.
class PlayerExitCommand : public Halvo::IncomingCommand {
public:
    struct Parts {
        GameInstance& instance;
        Zavediduver::ClientCreator& clients;
        MultiClientCommandPusher& pushers;
        MultiClientTickTracker& ticks;
        Zavediduver::EndpointChanger* endpoints; // may be null
        Halvo::SenderIdentity* identity;         // may be null
    };

    PlayerExitCommand(const Halvo::CommandHeader& header, const Parts& parts)
        : IncomingCommand(header), m_parts(parts) {}

    void Execute() override;
    void PushPlayerExitConfirmCommand();
    void PushClientPlayerExitedCommands();
    void PushUpdateGameInstanceCommand();

private:
    uint32_t Leaver() const { return GetHeader().source; }

    Parts m_parts;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
