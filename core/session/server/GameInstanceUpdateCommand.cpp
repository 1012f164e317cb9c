/*
 * Answers a client's request for the game instance: the sender is entered, the instance is
 * serialised back to it, and the tick tracker marks the client as ticked, so that world steps can
 * count on it.
 */
#include "core/session/server/GameInstanceUpdateCommand.h"

#include "core/session/protocol/ServerReplies.h"
#include "core/session/records/GameInstance.h"
#include "core/session/server/MultiClientTickTracker.h"
#include "foundation/commands/CommandPusher.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/TextConversions.h"

namespace Zaro {

void GameInstanceUpdateCommand::Execute() {
    const Halvo::CommandHeader& request = GetHeader();
    // Done before serialising, so the reply already lists the asking client. Asking again adds
    // nothing, as the ids form a set.
    m_instance.clientIds.insert(request.source);
    Zavediduver::BinaryStream payload;
    m_instance.Serialize(payload);
    Halvo::CommandHeader header = ServerHeader(CommandID::GameInstanceResponse, request.source,
                                               m_instance.hostId, request.routeSource);
    m_replies.PushGeneric(header, payload.GetBuffer());
    m_ticks.PlayerTicked(request.routeSource);
    m_logger.Log(Zavediduver::Logger::INFO, "Updated client " +
                                                Zavediduver::ToString(request.routeSource) +
                                                " game instance data");
}

} // namespace Zaro
