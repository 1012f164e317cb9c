/*
 * Declares a lobby command without payload: its constructor takes no reader, and Execute works
 * from the received header and the client status alone.
 */
#pragma once

#include "foundation/commands/CommandPusher.h"
#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/Logger.h"
#include "online/ClientStatus.h"

namespace ZaroLobby {

// The lobby starting the loaded game; the client answers SimulationStarted.
class StartSimulationCommand : public Halvo::IncomingCommand {
public:
    StartSimulationCommand(const Halvo::CommandHeader& header, ClientStatus& status,
                           const Halvo::CommandPusher& pusher)
        : Halvo::IncomingCommand(header), m_status(status), m_pusher(pusher) {}

    void Execute() override;

private:
    // Borrowed, like m_pusher, so both must outlive the command; a state set here shows at once to
    // other holders of the status.
    ClientStatus& m_status;
    const Halvo::CommandPusher& m_pusher;
    Zavediduver::Logger m_logger;
};

} // namespace ZaroLobby
