/*
 * Sets EnteringRoom without asking for idle first, then sends the stored payload as a CreateRoom
 * request.
 */
#include "online/ClientCreateRoomCommand.h"

#include "online/LobbyCommandPush.h"

namespace ZaroLobby {

void ClientCreateRoomCommand::Execute() {
    m_status.state = LobbyState::EnteringRoom;
    PushRequest(m_pusher, m_status, CommandID::CreateRoom, RequestSource::None, m_payload);
}

} // namespace ZaroLobby
