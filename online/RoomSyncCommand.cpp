/*
 * Swaps in the received room if the client is EnteringRoom and already holds one, then takes over
 * its own record from it.
 */
#include "online/RoomSyncCommand.h"

namespace ZaroLobby {

void RoomSyncCommand::Execute() {
    if (m_status.state != LobbyState::EnteringRoom || !m_room) {
        m_logger.Log(Zavediduver::Logger::WARN, "Cannot sync room state if not already in room");
        m_received.reset();
        return;
    }
    m_room = std::move(m_received);
    const GameRoom::Members& members = m_room->GetClientStatusesReadOnly();
    const auto own = members.find(m_status.GetClientID());
    if (own != members.end()) {
        // This is a copy, so later state changes have to be made in both places, as
        // PlayerReadyConfirmCommand does.
        m_status = *own->second;
    }
}

} // namespace ZaroLobby
