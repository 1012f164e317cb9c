/*
 * Holds the payload from construction until Execute sends it; the request id is fixed, so none is
 * stored.
 */
#pragma once

#include "foundation/utilities/Buffer.h"
#include "online/ClientRequestCommand.h"

namespace ZaroLobby {

// Opens a room (a CreateRoomHeader), in any state.
class ClientCreateRoomCommand : public ClientRequestCommand {
public:
    ClientCreateRoomCommand(ClientStatus& status, const Halvo::CommandPusher& pusher,
                            Zavediduver::Buffer payload)
        : ClientRequestCommand(status, pusher), m_payload(std::move(payload)) {}

    void Execute() override;

private:
    // Belongs to the command, so the caller's buffer may be gone before Execute runs.
    Zavediduver::Buffer m_payload;
};

} // namespace ZaroLobby
