/*
 * Marks a confirmed member Ready in the room's record and, for this client, in the separate own
 * status too, while the own state is InRoom.
 */
#include "online/PlayerReadyConfirmCommand.h"

namespace ZaroLobby {

void PlayerReadyConfirmCommand::Execute() {
    if (m_status.state != LobbyState::InRoom) {
        m_logger.Log(Zavediduver::Logger::ERROR,
                     "Client cannot confirm ready if map is not verified");
        return;
    }
    if (!m_room) {
        return;
    }
    GameRoom::Members& members = m_room->GetClientStatuses();
    const auto member = members.find(m_received.clientId);
    // An id that is not in the room changes nothing, not even the own state.
    if (member == members.end()) {
        return;
    }
    if (m_received.clientId == m_status.GetClientID()) {
        m_status.state = LobbyState::Ready;
    }
    member->second->state = LobbyState::Ready;
}

} // namespace ZaroLobby
