/*
 * Moves an idle client to EnteringRoom and sends the room number as the whole payload.
 */
#include "online/ClientJoinRoomCommand.h"

#include "foundation/utilities/BinaryStream.h"
#include "online/LobbyCommandPush.h"

namespace ZaroLobby {

void ClientJoinRoomCommand::Execute() {
    if (!CheckState(m_status, {LobbyState::Idle}, m_logger, JoinRefusal)) {
        return;
    }
    m_status.state = LobbyState::EnteringRoom;
    Zavediduver::BinaryStream bytes;
    // Read when the command runs, so the number must be in the status by then.
    bytes.WriteValue(m_status.number);
    PushRequest(m_pusher, m_status, CommandID::JoinRoom, RequestSource::None, bytes.GetBuffer());
}

} // namespace ZaroLobby
