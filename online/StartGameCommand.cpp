/*
 * Pushes LoadGame on behalf of this client, provided CheckState finds the status Ready; otherwise
 * nothing is sent.
 */
#include "online/StartGameCommand.h"

#include "online/LobbyCommandPush.h"

namespace ZaroLobby {

void StartGameCommand::Execute() {
    if (!CheckState(m_status, {LobbyState::Ready}, m_logger,
                    "Client cannot start game when not state is not READY")) {
        return;
    }
    PushRequest(m_pusher, m_status, CommandID::LoadGame, RequestSource::OwnClient);
}

} // namespace ZaroLobby
