/*
 * Ties the lobby's two command sources to one command manager and one set of state. The incoming
 * factory works on the version, status, session and room held here, while the request factory gets
 * the status and the same pusher. Commands from both wait in the manager until Update executes
 * them.
 */
#include "online/ZaroLobbyClient.h"

#include "foundation/utilities/TextConversions.h"

namespace ZaroLobby {

// The factories take references to members declared before them, so the declaration order in the
// class matters.
ZaroLobbyClient::ZaroLobbyClient(Zavediduver::ClientDataQueue& incoming,
                                 Zavediduver::ClientDataQueue& outgoing,
                                 Halvo::CommandManager& commands)
    : m_pusher(outgoing), m_commands(commands), m_scheduler(incoming, commands),
      m_executor(commands), m_incomingFactory(m_version, m_status, m_session, m_room, m_pusher),
      m_requestFactory(m_status, m_pusher) {
    m_commands.SetLowCommandNumberFirst();
    m_scheduler.SetIncomingCommandFactory(&m_incomingFactory);
}

void ZaroLobbyClient::Update() {
    m_scheduler.Update();
    m_executor.Execute();
}

void ZaroLobbyClient::SetClient(uint32_t id) {
    m_status.SetClientID(id);
    m_status.state = LobbyState::Idle;
    m_status.number = 0;
    m_room.reset();
    m_logger.Log(Zavediduver::Logger::INFO,
                 "Zaro lobby client ID set to " + Zavediduver::ToString(id));
}

void ZaroLobbyClient::SetPreferredPlayerInfo(const Zaro::PlayerInfo& player) {
    // Copied field by field, because assigning the whole record would overwrite the id set by
    // SetClient.
    m_status.player.platform = player.platform;
    m_status.player.nickname = player.nickname;
    m_status.player.character = player.character;
}

void ZaroLobbyClient::ResetLobbyStatus() {
    m_status.state = LobbyState::Idle;
}

void ZaroLobbyClient::InsertLocalCommand(CommandID id) {
    if (auto command = m_requestFactory.Create(ToWire(id))) {
        m_commands.InsertLocalCommand(std::move(command));
    }
}

void ZaroLobbyClient::InsertLocalCommand(CommandID id, const Zavediduver::Buffer& bytes) {
    if (auto command = m_requestFactory.Create(ToWire(id), bytes)) {
        m_commands.InsertLocalCommand(std::move(command));
    }
}

void ZaroLobbyClient::SetGameLoader(ClientGameLoader* loader) {
    // Both factories need the same loader, or commands would differ by where they came from.
    m_incomingFactory.SetGameLoader(loader);
    m_requestFactory.SetGameLoader(loader);
}

} // namespace ZaroLobby
