/*
 * Returns the client to idle, then puts the text on the global message queue.
 */
#include "online/ClientErrorMessageCommand.h"

#include "online/LobbyMessageQueue.h"

namespace ZaroLobby {

void ClientErrorMessageCommand::Execute() {
    m_status.state = LobbyState::Idle;
    g_lobbyMessageQueue.push(m_text);
}

} // namespace ZaroLobby
