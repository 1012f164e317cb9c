#pragma once

#include "online/ClientRequestCommand.h"
#include "online/LobbyCommandID.h"

namespace ZaroLobby {

// Asks for a quick, co-op or race game (by its id) from idle, with the own platform and
// nickname.
class ClientQuickJoinCommand : public ClientRequestCommand {
public:
    ClientQuickJoinCommand(ClientStatus& status, const Halvo::CommandPusher& pusher, CommandID id)
        : ClientRequestCommand(status, pusher), m_id(id) {}

    void Execute() override;

private:
    CommandID m_id;
};

} // namespace ZaroLobby
