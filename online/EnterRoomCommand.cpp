#include "online/EnterRoomCommand.h"

#include "foundation/utilities/BinaryStream.h"
#include "online/LobbyCommandPush.h"
#include "online/RoomEnteredHeader.h"

namespace ZaroLobby {

EnterRoomCommand::EnterRoomCommand(const Halvo::CommandHeader& header,
                                   Zavediduver::ByteReader& payload, ClientStatus& status,
                                   std::unique_ptr<GameRoom>& room,
                                   const Halvo::CommandPusher& pusher)
    : Halvo::IncomingCommand(header), m_status(status), m_room(room), m_pusher(pusher) {
    if (status.state == LobbyState::Idle || status.state == LobbyState::EnteringRoom) {
        m_room = GameRoom::Deserialize(payload); // an unreadable room leaves the old one
    }
}

void EnterRoomCommand::Execute() {
    if (!m_room) {
        m_logger.Log(Zavediduver::Logger::WARN, "Client cannot enter a room that does not exist");
        return;
    }
    const Halvo::CommandHeader& received = GetHeader();
    m_status.SetClientID(received.routeDestination);
    m_status.state = LobbyState::EnteringRoom;
    m_status.number = m_room->GetRoomNumber();
    if (m_room->GetPlayerCount() == 0) {
        m_room->AddPlayerClientSide(m_status);
    }

    RoomEnteredHeader answer;
    answer.roomNumber = m_status.number;
    answer.player = m_status.player;
    Zavediduver::BinaryStream bytes;
    answer.Serialize(bytes);
    PushLobbyCommand(
        m_pusher, CommandID::RoomEntered,
        {received.source, received.number, 1, m_status.GetClientID(), received.routeSource},
        bytes.GetBuffer());
}

} // namespace ZaroLobby
