#include "online/ClientSyncSessionCommand.h"

namespace ZaroLobby {

void ClientSyncSessionCommand::Execute() {
    m_session = m_received;
    m_logger.Log(Zavediduver::Logger::INFO, "Session synced");
}

} // namespace ZaroLobby
