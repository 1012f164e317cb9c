#pragma once

#include "foundation/commands/CommandPusher.h"
#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Logger.h"
#include "online/ClientStatus.h"
#include "online/GameRoom.h"

#include <memory>

namespace ZaroLobby {

// The lobby placing the player in a room. Made while the player is idle or entering a room,
// it replaces the lobby client's room with the received one at once; otherwise the payload is
// ignored. Executed, it takes the id the lobby addressed as the own id and answers RoomEntered.
class EnterRoomCommand : public Halvo::IncomingCommand {
public:
    EnterRoomCommand(const Halvo::CommandHeader& header, Zavediduver::ByteReader& payload,
                     ClientStatus& status, std::unique_ptr<GameRoom>& room,
                     const Halvo::CommandPusher& pusher);

    void Execute() override;

private:
    ClientStatus& m_status;
    std::unique_ptr<GameRoom>& m_room;
    const Halvo::CommandPusher& m_pusher;
    Zavediduver::Logger m_logger;
};

} // namespace ZaroLobby
