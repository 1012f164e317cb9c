#pragma once

#include "online/ClientRequestCommand.h"

namespace ZaroLobby {

// The host starting the room's game: goes out as LoadGame without payload, only when ready.
class StartGameCommand : public ClientRequestCommand {
public:
    StartGameCommand(ClientStatus& status, const Halvo::CommandPusher& pusher)
        : ClientRequestCommand(status, pusher) {}

    void Execute() override;
};

} // namespace ZaroLobby
