#pragma once

#include "online/ConnectionHelpers.h"
#include "online/LobbyGateways.h"
#include "online/LobbyMessageQueue.h"

#include <array>
#include <cstdint>

namespace ZaroLobby::Testing {

// The process-wide objects of the connection helpers as a test leaves them: threads joined,
// lobby client and loader gone, the gateways as they were, no messages. Declare it after the
// scene director: the lobby client posts to it and the loader holds one of its scenes.
class OnlineGlobals {
public:
    OnlineGlobals() : m_gateways(Zaro::g_lobbyIPs), m_port(Zaro::g_lobbyServerPort) {
        g_lobbyMessageQueue.clear();
    }
    ~OnlineGlobals() { Reset(); }
    OnlineGlobals(const OnlineGlobals&) = delete;
    OnlineGlobals& operator=(const OnlineGlobals&) = delete;

    void Reset() {
        g_lobbyClientIOServiceThread.join();
        g_gameClientIOServiceThread.join();
        g_clientGameLoader.reset();
        g_lobbyClient.reset();
        g_clientLoaderType = ClientLoaderType::None;
        g_isJoiningGameServer = false;
        Zaro::g_lobbyIPs = m_gateways;
        Zaro::g_lobbyServerPort = m_port;
        g_lobbyMessageQueue.clear();
    }

    // Points gateway 0 at a lobby on 127.0.0.1.
    void UseLocalLobby(uint16_t port) {
        Zaro::g_lobbyIPs[0].address = "127.0.0.1";
        Zaro::g_lobbyServerPort = port;
    }

private:
    std::array<Zaro::Gateway, 3> m_gateways;
    uint16_t m_port;
};

} // namespace ZaroLobby::Testing
