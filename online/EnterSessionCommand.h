#pragma once

#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Logger.h"
#include "online/ClientStatus.h"
#include "online/EnterSessionHeader.h"
#include "online/GameSession.h"

namespace ZaroLobby {

// The lobby making the waiting player a member of a story session, under the id and name the
// lobby gives it. No answer.
class EnterSessionCommand : public Halvo::IncomingCommand {
public:
    EnterSessionCommand(const Halvo::CommandHeader& header, Zavediduver::ByteReader& payload,
                        ClientStatus& status, GameSession& session)
        : Halvo::IncomingCommand(header), m_received(EnterSessionHeader::Deserialize(payload)),
          m_status(status), m_session(session) {}

    void Execute() override;

private:
    EnterSessionHeader m_received;
    ClientStatus& m_status;
    GameSession& m_session;
    Zavediduver::Logger m_logger;
};

} // namespace ZaroLobby
