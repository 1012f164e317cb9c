#pragma once

#include "online/ClientRequestCommand.h"

namespace ZaroLobby {

// Tells the lobby the player is ready. Sent in every state; outside a synced room the refusal
// is logged all the same.
class ClientPlayerReadyCommand : public ClientRequestCommand {
public:
    ClientPlayerReadyCommand(ClientStatus& status, const Halvo::CommandPusher& pusher)
        : ClientRequestCommand(status, pusher) {}

    void Execute() override;
};

} // namespace ZaroLobby
