#pragma once

#include "foundation/transport/DisconnectHandler.h"

#include <functional>
#include <string>

// Told by the TCP receiver, on its thread, that the lobby connection dropped; runs the
// networked lobby client's reaction, whatever the endpoint and the kind of drop.
class ClientLobbyDisconnectHandler : public Nerio::DisconnectHandler {
public:
    explicit ClientLobbyDisconnectHandler(std::function<void()> onDisconnect)
        : m_onDisconnect(std::move(onDisconnect)) {}

    void Handle(const std::string& endpoint, Nerio::DisconnectType type) override;

private:
    std::function<void()> m_onDisconnect;
};
