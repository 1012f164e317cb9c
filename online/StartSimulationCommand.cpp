/*
 * Moves the client from GameLoaded to Simulating and replies with the number and route source of
 * the received command. A second start is refused without a reply, because the state is then no
 * longer GameLoaded.
 */
#include "online/StartSimulationCommand.h"

#include "online/LobbyCommandPush.h"

namespace ZaroLobby {

void StartSimulationCommand::Execute() {
    if (m_status.state != LobbyState::GameLoaded) {
        m_logger.Log(Zavediduver::Logger::ERROR,
                     "Client cannot start simulation if game is not loaded");
        return;
    }
    m_status.state = LobbyState::Simulating;
    const Halvo::CommandHeader& received = GetHeader();
    const uint32_t own = m_status.GetClientID();
    PushLobbyCommand(m_pusher, CommandID::SimulationStarted,
                     {own, received.number, 0, own, received.routeSource});
}

} // namespace ZaroLobby
