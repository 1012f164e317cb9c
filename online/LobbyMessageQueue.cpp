#include "online/LobbyMessageQueue.h"

namespace ZaroLobby {

LobbyMessageQueue g_lobbyMessageQueue;

void LobbyMessageQueue::push(std::string message) {
    if (m_messages.size() >= MaxMessages) {
        m_messages.pop_front();
    }
    m_messages.push_back(std::move(message));
}

} // namespace ZaroLobby
