#pragma once

#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Logger.h"
#include "online/GameSession.h"

namespace ZaroLobby {

// The lobby's current record of the story session; taken in any state. No answer.
class ClientSyncSessionCommand : public Halvo::IncomingCommand {
public:
    ClientSyncSessionCommand(const Halvo::CommandHeader& header, Zavediduver::ByteReader& payload,
                             GameSession& session)
        : Halvo::IncomingCommand(header), m_received(GameSession::Deserialize(payload)),
          m_session(session) {}

    void Execute() override;

private:
    GameSession m_received;
    GameSession& m_session;
    Zavediduver::Logger m_logger;
};

} // namespace ZaroLobby
