#pragma once

#include "online/ClientRequestCommand.h"

namespace ZaroLobby {

// Joins the room whose number the own status holds, from idle.
class ClientJoinRoomCommand : public ClientRequestCommand {
public:
    ClientJoinRoomCommand(ClientStatus& status, const Halvo::CommandPusher& pusher)
        : ClientRequestCommand(status, pusher) {}

    void Execute() override;
};

} // namespace ZaroLobby
