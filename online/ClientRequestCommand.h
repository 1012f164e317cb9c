#pragma once

#include "foundation/commands/CommandPusher.h"
#include "foundation/utilities/Command.h"
#include "foundation/utilities/Logger.h"
#include "online/ClientStatus.h"

namespace ZaroLobby {

// What every request to the lobby works on: the own status, whose state it checks and moves,
// and the pusher that numbers and queues its record. Runs on the main thread.
class ClientRequestCommand : public Zavediduver::Command {
protected:
    ClientRequestCommand(ClientStatus& status, const Halvo::CommandPusher& pusher)
        : m_status(status), m_pusher(pusher) {}

    ClientStatus& m_status;
    const Halvo::CommandPusher& m_pusher;
    Zavediduver::Logger m_logger;
};

} // namespace ZaroLobby
