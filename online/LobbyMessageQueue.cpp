#include "online/LobbyMessageQueue.h"

#include <cassert>

namespace ZaroLobby {

LobbyMessageQueue g_lobbyMessageQueue;

void LobbyMessageQueue::push(std::string message) {
    // Network threads post their texts to the main thread instead.
    assert(IsOwningThread());
    if (m_messages.size() >= MaxMessages) {
        m_messages.pop_front();
    }
    m_messages.push_back(std::move(message));
}

} // namespace ZaroLobby
