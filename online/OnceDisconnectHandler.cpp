/*
 * Lets the first caller through by an atomic exchange; with a null target that report is still
 * spent.
 */
#include "online/OnceDisconnectHandler.h"

void OnceDisconnectHandler::Handle(const std::string& endpoint, Nerio::DisconnectType type) {
    if (m_reported.exchange(true)) {
        return;
    }
    if (Nerio::DisconnectHandler* target = m_target) {
        target->Handle(endpoint, type);
    }
}
