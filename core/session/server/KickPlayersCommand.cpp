/*
 * Takes the kicked clients out of the server and then spreads the news. Execute finishes the
 * removals for the whole list first; the two pushes after it work from the reduced game instance,
 * so their order after the loop matters.
 */
#include "core/session/server/KickPlayersCommand.h"

#include "core/session/protocol/CommandID.h"
#include "core/session/protocol/KickPlayersHeader.h"
#include "core/session/protocol/ServerReplies.h"
#include "core/session/records/GameInstance.h"
#include "core/session/snapshots/MultiClientCommandPusher.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ClientCreator.h"
#include "foundation/utilities/EndpointChanger.h"
#include "foundation/utilities/TextConversions.h"

#include <algorithm>

namespace Zaro {

void KickPlayersCommand::Execute() {
    for (const uint32_t clientId : m_clientIds) {
        m_clients.Remove(clientId);
        if (m_endpoints != nullptr) {
            m_endpoints->DropEndpoint(clientId);
        }
        // Both the id set and the player list must lose the client, as they are separate records
        // of who is in the game. An id found in neither changes nothing here.
        m_instance.clientIds.erase(clientId);
        std::erase_if(m_instance.properties.players,
                      [clientId](const PlayerInfo& player) { return player.clientId == clientId; });
    }
    PushToClientCommand();
    PushUpdateGameInstanceCommand();
}

void KickPlayersCommand::PushToClientCommand() {
    Zavediduver::BinaryStream payload;
    // One payload serves every receiver, while the header is made anew for each. With clients {1,
    // 2, 3} and 2 kicked, 1 and 3 are each sent the list {2}, and 2 itself gets no message.
    KickPlayersHeader(m_clientIds).Serialize(payload);
    for (const uint32_t clientId : m_instance.clientIds) {
        // One client the server no longer serves must not keep the others from being told.
        if (!m_pushers.HasPusher(clientId)) {
            m_logger.Log(Zavediduver::Logger::WARN, "cannot tell client " +
                                                        Zavediduver::ToString(clientId) +
                                                        " of the kick: it has no state pusher");
            continue;
        }
        Halvo::CommandHeader header =
            ServerHeader(CommandID::KickPlayers, clientId, m_instance.hostId, clientId);
        m_pushers.GetPusher(clientId).PushGeneric(header, payload.GetBuffer());
    }
}

void KickPlayersCommand::PushUpdateGameInstanceCommand() {
    PushGameInstanceChanged(m_instance, m_pushers);
}

} // namespace Zaro
