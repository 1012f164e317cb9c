/*
 * Passes a dropped connection on to the stored callback.
 */
#include "online/ClientLobbyDisconnectHandler.h"

void ClientLobbyDisconnectHandler::Handle(const std::string& /*endpoint*/,
                                          Nerio::DisconnectType /*type*/) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (m_onDisconnect) {
        m_onDisconnect();
    }
}
