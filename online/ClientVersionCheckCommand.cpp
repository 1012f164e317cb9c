#include "online/ClientVersionCheckCommand.h"

#include "online/LobbyMessageQueue.h"
#include "online/LobbyVersion.h"

namespace ZaroLobby {

ClientVersionCheckCommand::ClientVersionCheckCommand(const Halvo::CommandHeader& header,
                                                     Zavediduver::ByteReader& payload,
                                                     std::string& version)
    : Halvo::IncomingCommand(header), m_version(version) {
    m_version = payload.ReadString("lobby version");
}

void ClientVersionCheckCommand::Execute() {
    if (m_version == RequiredLobbyVersion) {
        g_lobbyMessageQueue.push("Connected to lobby!");
    } else {
        g_lobbyMessageQueue.push("Please update to v" + m_version + "+ to play online!");
    }
}

} // namespace ZaroLobby
