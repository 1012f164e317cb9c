/*
 * Keeps a request id and its ready-made payload together until Execute sends them.
 */
#pragma once

#include "foundation/utilities/Buffer.h"
#include "online/ClientRequestCommand.h"
#include "online/LobbyCommandID.h"

namespace ZaroLobby {

// Asks for a custom game (a CreateGameHeader) from idle.
class ClientCreateGameCommand : public ClientRequestCommand {
public:
    // The payload comes by value and is moved into the member, so a caller passing a named buffer
    // keeps its own bytes.
    ClientCreateGameCommand(ClientStatus& status, const Halvo::CommandPusher& pusher, CommandID id,
                            Zavediduver::Buffer payload)
        : ClientRequestCommand(status, pusher), m_id(id), m_payload(std::move(payload)) {}

    void Execute() override;

private:
    CommandID m_id;
    Zavediduver::Buffer m_payload;
};

} // namespace ZaroLobby
