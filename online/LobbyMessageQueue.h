#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <thread>

namespace ZaroLobby {

// The texts the lobby screens show one after another, oldest first. Touched only on the main
// thread. The lobby's error commands push texts, so a peer could flood it while no screen
// drains it: past the limit the oldest text is dropped. The thread that made the queue (for
// the process's queue, the main thread) is the one that may push; debug builds assert it.
class LobbyMessageQueue {
public:
    static constexpr std::size_t MaxMessages = 64;

    void push(std::string message);
    bool IsOwningThread() const { return std::this_thread::get_id() == m_owner; }
    bool empty() const { return m_messages.empty(); }
    std::size_t size() const { return m_messages.size(); }
    const std::string& front() const { return m_messages.front(); }
    void pop() { m_messages.pop_front(); }
    void clear() { m_messages.clear(); }

private:
    std::deque<std::string> m_messages;
    std::thread::id m_owner = std::this_thread::get_id();
};

// The process's one lobby message queue.
extern LobbyMessageQueue g_lobbyMessageQueue;

} // namespace ZaroLobby
