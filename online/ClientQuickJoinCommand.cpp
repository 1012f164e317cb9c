/*
 * Moves an idle client to WaitingForGame and sends its platform and nickname under the quick join
 * id it was made with.
 */
#include "online/ClientQuickJoinCommand.h"

#include "foundation/utilities/BinaryStream.h"
#include "online/ClientQuickJoinHeader.h"
#include "online/LobbyCommandPush.h"

namespace ZaroLobby {

void ClientQuickJoinCommand::Execute() {
    if (!CheckState(m_status, {LobbyState::Idle}, m_logger, JoinRefusal)) {
        return;
    }
    m_status.state = LobbyState::WaitingForGame;
    Zavediduver::BinaryStream bytes;
    // Both values are read as the command runs, not when it was made.
    ClientQuickJoinHeader(m_status.player.platform, m_status.player.nickname).Serialize(bytes);
    PushRequest(m_pusher, m_status, m_id, RequestSource::None, bytes.GetBuffer());
}

} // namespace ZaroLobby
