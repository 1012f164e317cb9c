#pragma once

#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Logger.h"
#include "online/ClientStatus.h"
#include "online/GameRoom.h"

#include <memory>

namespace ZaroLobby {

// The lobby's current record of the room the player is entering: it replaces the lobby
// client's room, and the own status becomes the lobby's record of this player, state
// included. A room without that record still replaces the old one; the own status then stays.
class RoomSyncCommand : public Halvo::IncomingCommand {
public:
    RoomSyncCommand(const Halvo::CommandHeader& header, Zavediduver::ByteReader& payload,
                    ClientStatus& status, std::unique_ptr<GameRoom>& room)
        : Halvo::IncomingCommand(header), m_received(GameRoom::Deserialize(payload)),
          m_status(status), m_room(room) {}

    void Execute() override;

private:
    std::unique_ptr<GameRoom> m_received;
    ClientStatus& m_status;
    std::unique_ptr<GameRoom>& m_room;
    Zavediduver::Logger m_logger;
};

} // namespace ZaroLobby
