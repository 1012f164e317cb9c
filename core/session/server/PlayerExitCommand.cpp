/*
 * Takes a leaving client out of the running game and tells the others about it. Execute first
 * erases the client from the game instance, then pushes the three messages, and only then drops
 * the client's records, endpoint and sender binding. In that order the messages describe the game
 * without the leaver, while the pushers and tick records they are sent with still exist.
 */
#include "core/session/server/PlayerExitCommand.h"

#include "core/session/protocol/ServerReplies.h"
#include "core/session/records/GameInstance.h"
#include "core/session/server/MultiClientTickTracker.h"
#include "core/session/snapshots/MultiClientCommandPusher.h"
#include "foundation/commands/SenderIdentity.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ClientCreator.h"
#include "foundation/utilities/EndpointChanger.h"
#include "foundation/utilities/TextConversions.h"

#include <algorithm>

namespace Zaro {

void PlayerExitCommand::Execute() {
    const uint32_t id = Leaver();
    m_parts.instance.clientIds.erase(id);
    std::erase_if(m_parts.instance.properties.players,
                  [id](const PlayerInfo& player) { return player.clientId == id; });
    // The replies go through client 0's pusher, which is gone once client 0 itself has been
    // removed: push them first.
    PushPlayerExitConfirmCommand();
    PushClientPlayerExitedCommands();
    PushUpdateGameInstanceCommand();
    m_parts.clients.Remove(id);
    if (m_parts.endpoints != nullptr) {
        m_parts.endpoints->RemoveEndpoint(id);
    }
    if (m_parts.identity != nullptr) {
        m_parts.identity->Unbind(id);
    }
    m_logger.Log(Zavediduver::Logger::INFO,
                 "Player clientID " + Zavediduver::ToString(id) + " has left the game");
}

// Goes through client 0's pusher rather than the leaver's own; the leaver is named in the header
// instead.
void PlayerExitCommand::PushPlayerExitConfirmCommand() {
    const uint32_t id = Leaver();
    Halvo::CommandHeader header =
        ServerHeader(CommandID::ExitConfirmed, id, m_parts.instance.hostId, id);
    m_parts.pushers.GetPusher(0).PushGeneric(header);
}

void PlayerExitCommand::PushClientPlayerExitedCommands() {
    Zavediduver::BinaryStream payload;
    // The payload is the leaver's id alone, one u32, taken from the source of the command's
    // header.
    payload.WriteValue(Leaver());
    PushToTickedClients(CommandID::PlayerExit, payload.GetBuffer(), m_parts.instance, m_parts.ticks,
                        m_parts.pushers);
}

void PlayerExitCommand::PushUpdateGameInstanceCommand() {
    PushGameInstanceChanged(m_parts.instance, m_parts.pushers);
}

} // namespace Zaro
