/*
 * Accepts a game while the client is Ready or WaitingForGame, loads it and replies with the number
 * and route source of the received command. When the state is wrong or there is no loader, nothing
 * changes and no reply goes out.
 */
#include "online/QuickLoadGameCommand.h"

#include "online/LobbyCommandPush.h"

namespace ZaroLobby {

void QuickLoadGameCommand::Execute() {
    if (m_status.state != LobbyState::Ready && m_status.state != LobbyState::WaitingForGame) {
        m_logger.Log(Zavediduver::Logger::ERROR,
                     "client cannot load quick game if lobby state is not WAITING_QUICK_JOIN");
        return;
    }
    if (m_loader == nullptr) {
        m_logger.Log(Zavediduver::Logger::ERROR, "Client cannot load game without a game loader");
        return;
    }
    m_status.player = m_received.player;
    m_loader->Load(m_received.instance, m_received.player.clientId);
    // Set after Load has returned: the session floor poll takes this state as its sign to ask the
    // loader for the scene.
    m_status.state = LobbyState::GameLoaded;
    const Halvo::CommandHeader& received = GetHeader();
    PushLobbyCommand(m_pusher, CommandID::QuickGameLoaded,
                     {m_received.player.clientId, received.number, 1, m_status.GetClientID(),
                      received.routeSource});
}

} // namespace ZaroLobby
