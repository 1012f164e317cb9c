#pragma once

#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Logger.h"
#include "online/ClientStatus.h"
#include "online/GameRoom.h"
#include "online/PlayerReadyHeader.h"

#include <memory>

namespace ZaroLobby {

// The lobby confirming that a room member is ready: that member's record in the room, and the
// own state when the member is this client, become Ready. No answer.
class PlayerReadyConfirmCommand : public Halvo::IncomingCommand {
public:
    PlayerReadyConfirmCommand(const Halvo::CommandHeader& header, Zavediduver::ByteReader& payload,
                              ClientStatus& status, std::unique_ptr<GameRoom>& room)
        : Halvo::IncomingCommand(header), m_received(PlayerReadyHeader::Deserialize(payload)),
          m_status(status), m_room(room) {}

    void Execute() override;

private:
    PlayerReadyHeader m_received;
    ClientStatus& m_status;
    std::unique_ptr<GameRoom>& m_room;
    Zavediduver::Logger m_logger;
};

} // namespace ZaroLobby
