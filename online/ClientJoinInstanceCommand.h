#pragma once

#include "foundation/utilities/Buffer.h"
#include "online/ClientRequestCommand.h"

namespace ZaroLobby {

// Joins a running game by instance id (a JoinInstanceHeader) from idle.
class ClientJoinInstanceCommand : public ClientRequestCommand {
public:
    ClientJoinInstanceCommand(ClientStatus& status, const Halvo::CommandPusher& pusher,
                              Zavediduver::Buffer payload)
        : ClientRequestCommand(status, pusher), m_payload(std::move(payload)) {}

    void Execute() override;

private:
    Zavediduver::Buffer m_payload;
};

} // namespace ZaroLobby
