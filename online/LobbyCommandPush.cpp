/*
 * Builds lobby records and hands them to the pusher, and tests the player's state for requests. A
 * request fills in a route and goes through the general push; the state check is not part of that
 * path, so a caller that needs it must make it first.
 */
#include "online/LobbyCommandPush.h"

#include "foundation/commands/CommandHeader.h"
#include "online/ClientStatus.h"

namespace ZaroLobby {

void PushLobbyCommand(const Halvo::CommandPusher& pusher, CommandID id, const LobbyRoute& route,
                      const Zavediduver::Buffer& payload) {
    Halvo::CommandHeader header(route.headerSource, ToWire(id), 0, route.respondsTo, route.flag);
    header.routeSource = route.routeSource;
    header.routeDestination = route.routeDestination;
    pusher.PushGeneric(header, payload);
}

void PushRequest(const Halvo::CommandPusher& pusher, const ClientStatus& status, CommandID id,
                 RequestSource source, const Zavediduver::Buffer& payload) {
    const uint32_t own = status.GetClientID();
    LobbyRoute route;
    route.headerSource = own;
    // The choice touches only the queued record's source; the header names the own client either
    // way.
    route.routeSource = source == RequestSource::OwnClient ? own : 0;
    PushLobbyCommand(pusher, id, route, payload);
}

bool CheckState(const ClientStatus& status, std::initializer_list<LobbyState> allowed,
                const Zavediduver::Logger& logger, const std::string& refusal) {
    for (const LobbyState state : allowed) {
        if (status.state == state) {
            return true;
        }
    }
    // An empty list allows no state, so it ends here too.
    logger.Log(Zavediduver::Logger::ERROR, refusal);
    return false;
}

} // namespace ZaroLobby
