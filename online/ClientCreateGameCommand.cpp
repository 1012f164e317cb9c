/*
 * Moves an idle client to WaitingForGame before sending, so a join request executed after it no
 * longer finds the client idle.
 */
#include "online/ClientCreateGameCommand.h"

#include "online/LobbyCommandPush.h"

namespace ZaroLobby {

void ClientCreateGameCommand::Execute() {
    if (!CheckState(m_status, {LobbyState::Idle}, m_logger, JoinRefusal)) {
        return;
    }
    m_status.state = LobbyState::WaitingForGame;
    PushRequest(m_pusher, m_status, m_id, RequestSource::None, m_payload);
}

} // namespace ZaroLobby
