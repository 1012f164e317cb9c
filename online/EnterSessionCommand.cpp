#include "online/EnterSessionCommand.h"

namespace ZaroLobby {

void EnterSessionCommand::Execute() {
    if (m_status.state != LobbyState::WaitingForSession) {
        m_logger.Log(Zavediduver::Logger::WARN,
                     "Client cannot enter session if not waiting for session");
        return;
    }
    m_status.state = LobbyState::InSession;
    m_status.player = m_received.player;
    m_session = m_received.session;
}

} // namespace ZaroLobby
