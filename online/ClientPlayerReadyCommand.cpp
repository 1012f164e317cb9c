/*
 * Sends the ready request with the own client as its source and leaves the lobby state as it is;
 * the InRoom check affects only the log.
 */
#include "online/ClientPlayerReadyCommand.h"

#include "online/LobbyCommandPush.h"

namespace ZaroLobby {

void ClientPlayerReadyCommand::Execute() {
    if (m_status.state != LobbyState::InRoom) {
        m_logger.Log(Zavediduver::Logger::ERROR, "Client player cannot be ready not in room");
    }
    PushRequest(m_pusher, m_status, CommandID::PlayerReady, RequestSource::OwnClient);
}

} // namespace ZaroLobby
