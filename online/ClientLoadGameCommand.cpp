/*
 * Reads the game from the payload on construction and acts on it in Execute. Both checks there
 * return before the reply, so a client that is not Ready or has no loader sends the lobby no
 * answer.
 */
#include "online/ClientLoadGameCommand.h"

#include "online/LobbyCommandPush.h"

namespace ZaroLobby {

ClientLoadGameCommand::ClientLoadGameCommand(const Halvo::CommandHeader& header,
                                             Zavediduver::ByteReader& payload, ClientStatus& status,
                                             ClientGameLoader* loader,
                                             const Halvo::CommandPusher& pusher)
    : Halvo::IncomingCommand(header), m_instance(Zaro::GameInstance::Deserialize(payload)),
      m_status(status), m_loader(loader), m_pusher(pusher) {}

void ClientLoadGameCommand::Execute() {
    if (m_status.state != LobbyState::Ready) {
        m_logger.Log(Zavediduver::Logger::ERROR,
                     "Client cannot load game if lobby state is not ENTERING_ROOM");
        return;
    }
    if (m_loader == nullptr) {
        m_logger.Log(Zavediduver::Logger::ERROR, "Client cannot load game without a game loader");
        return;
    }
    // Comes before the state change and the reply, so if Load throws, the state stays Ready and
    // GameLoadedReply is not sent.
    m_loader->Load(m_instance, m_status.GetClientID());
    m_status.state = LobbyState::GameLoaded;
    // The reply takes its addressing and number from the received header, which ties it to the
    // command it answers.
    const Halvo::CommandHeader& received = GetHeader();
    PushLobbyCommand(m_pusher, CommandID::GameLoadedReply,
                     {received.source, received.number, 1, received.source, received.routeSource});
}

} // namespace ZaroLobby
