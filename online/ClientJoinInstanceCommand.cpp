/*
 * Moves an idle client to WaitingForGame and sends the stored payload; in any other state it
 * returns before sending.
 */
#include "online/ClientJoinInstanceCommand.h"

#include "online/LobbyCommandPush.h"

namespace ZaroLobby {

void ClientJoinInstanceCommand::Execute() {
    if (!CheckState(m_status, {LobbyState::Idle}, m_logger, JoinRefusal)) {
        return;
    }
    m_status.state = LobbyState::WaitingForGame;
    PushRequest(m_pusher, m_status, CommandID::JoinInstance, RequestSource::OwnClient, m_payload);
}

} // namespace ZaroLobby
