#pragma once

#include "foundation/utilities/Buffer.h"
#include "online/ClientRequestCommand.h"
#include "online/LobbyCommandID.h"

namespace ZaroLobby {

// A request that goes out under the own client id with the bytes it was given (none for the
// version request). The family below adds the state checks and changes of the session
// requests. All run on the main thread.
class ClientSimpleCommand : public ClientRequestCommand {
public:
    ClientSimpleCommand(ClientStatus& status, const Halvo::CommandPusher& pusher, CommandID id,
                        Zavediduver::Buffer payload = {})
        : ClientRequestCommand(status, pusher), m_id(id), m_payload(std::move(payload)) {}

    void Execute() override { Send(); }

protected:
    void Send() const;

    CommandID m_id;
    Zavediduver::Buffer m_payload;
};

// Leaves the story session: idle at once, then the request.
class ClientExitSessionCommand : public ClientSimpleCommand {
public:
    ClientExitSessionCommand(ClientStatus& status, const Halvo::CommandPusher& pusher)
        : ClientSimpleCommand(status, pusher, CommandID::ExitSession) {}

    void Execute() override;
};

// Opens a story session (a CreateGameSessionHeader) from idle.
class ClientCreateGameSessionCommand : public ClientSimpleCommand {
public:
    ClientCreateGameSessionCommand(ClientStatus& status, const Halvo::CommandPusher& pusher,
                                   Zavediduver::Buffer payload)
        : ClientSimpleCommand(status, pusher, CommandID::CreateGameSession, std::move(payload)) {}

    void Execute() override;
};

// Joins a story session by number (JoinGameSession, a JoinGameSessionHeader) or any open one
// (JoinOpenSession, a ClientQuickJoinHeader) from idle.
class ClientJoinGameSessionCommand : public ClientSimpleCommand {
public:
    ClientJoinGameSessionCommand(ClientStatus& status, const Halvo::CommandPusher& pusher,
                                 CommandID id, Zavediduver::Buffer payload)
        : ClientSimpleCommand(status, pusher, id, std::move(payload)) {}

    void Execute() override;
};

// Asks for the game of a story floor (a CreateGameHeader) from the session or from a running
// session floor.
class ClientCreateOrJoinSessionedGameCommand : public ClientSimpleCommand {
public:
    ClientCreateOrJoinSessionedGameCommand(ClientStatus& status, const Halvo::CommandPusher& pusher,
                                           Zavediduver::Buffer payload)
        : ClientSimpleCommand(status, pusher, CommandID::CreateOrJoinSessionedGame,
                              std::move(payload)) {}

    void Execute() override;
};

} // namespace ZaroLobby
