/*
 * Builds the server's outgoing commands and hands them to the pushers. ServerHeader supplies id
 * and flag from the command table and adds the route, and the two push functions use it for their
 * headers.
 */
#include "core/session/protocol/ServerReplies.h"

#include "core/session/protocol/GameCommandTable.h"
#include "core/session/records/GameInstance.h"
#include "core/session/server/MultiClientTickTracker.h"
#include "core/session/snapshots/MultiClientCommandPusher.h"
#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

Halvo::CommandHeader ServerHeader(CommandID id, uint32_t source, uint32_t routeSource,
                                  uint32_t routeDestination, uint32_t respondsTo) {
    Halvo::CommandHeader header =
        MakeGameCommandHeader(id, GameEndpoint::Server, source, respondsTo);
    // The table's header comes without a route, so both ends are filled in here before the record
    // can be queued.
    header.routeSource = routeSource;
    header.routeDestination = routeDestination;
    return header;
}

void PushToTickedClients(CommandID id, const Zavediduver::Buffer& payload,
                         const GameInstance& instance, MultiClientTickTracker& ticks,
                         MultiClientCommandPusher& pushers) {
    for (const uint32_t client : instance.clientIds) {
        // A client that has ticked but has no pusher is skipped too, so GetPusher is reached only
        // for clients known to have one.
        if (!ticks.HasEverTicked(client) || !pushers.HasPusher(client)) {
            continue;
        }
        // The header is made anew for each client because both its source and its route
        // destination are that client's id.
        Halvo::CommandHeader header = ServerHeader(id, client, instance.hostId, client);
        pushers.GetPusher(client).PushGeneric(header, payload);
    }
}

void PushGameInstanceChanged(const GameInstance& instance, MultiClientCommandPusher& pushers) {
    Zavediduver::BinaryStream payload;
    instance.Serialize(payload);
    Halvo::CommandHeader header =
        ServerHeader(CommandID::GameInstanceChanged, instance.hostId, instance.hostId, 0);
    // Pusher 0 matches the route destination 0, under which the server addresses the host.
    pushers.GetPusher(0).PushGeneric(header, payload.GetBuffer());
}

} // namespace Zaro
