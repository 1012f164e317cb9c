#include "online/ClientSimpleCommand.h"

#include "foundation/utilities/TextConversions.h"
#include "online/LobbyCommandPush.h"

namespace ZaroLobby {

void ClientSimpleCommand::Send() const {
    PushRequest(m_pusher, m_status, m_id, RequestSource::OwnClient, m_payload);
}

void ClientExitSessionCommand::Execute() {
    m_status.state = LobbyState::Idle;
    m_logger.Log(Zavediduver::Logger::INFO, "clientID " +
                                                Zavediduver::ToString(m_status.GetClientID()) +
                                                " exited current session");
    Send();
}

void ClientCreateGameSessionCommand::Execute() {
    if (!CheckState(m_status, {LobbyState::Idle}, m_logger,
                    "Client cannot create session if state is in LOITERING")) {
        return;
    }
    m_status.state = LobbyState::WaitingForSession;
    Send();
}

void ClientJoinGameSessionCommand::Execute() {
    if (!CheckState(m_status, {LobbyState::Idle}, m_logger,
                    "Client cannot join session if state is in LOITERING")) {
        return;
    }
    m_status.state = LobbyState::WaitingForSession;
    Send();
}

void ClientCreateOrJoinSessionedGameCommand::Execute() {
    const std::string refusal = "Client cannot join game if state is not in session (lobbyState =" +
                                Zavediduver::ToString(static_cast<unsigned int>(m_status.state)) +
                                ")";
    if (!CheckState(m_status, {LobbyState::InSession, LobbyState::Simulating}, m_logger, refusal)) {
        return;
    }
    m_status.state = LobbyState::WaitingForGame;
    Send();
}

} // namespace ZaroLobby
