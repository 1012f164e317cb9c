#pragma once

#include "foundation/commands/CommandPusher.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/Logger.h"
#include "online/LobbyCommandID.h"
#include "online/LobbyState.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace ZaroLobby {

class ClientStatus;

// Who a lobby record names: the source written into the command header, the command it
// answers, its flag, and the ids of the queued record around it.
struct LobbyRoute {
    uint32_t headerSource = 0;
    uint32_t respondsTo = 0;
    uint8_t flag = 1;
    uint32_t routeSource = 0;
    uint32_t routeDestination = 0;
};

// Numbers and queues one lobby record: the 17-byte header, then the payload.
void PushLobbyCommand(const Halvo::CommandPusher& pusher, CommandID id, const LobbyRoute& route,
                      const Zavediduver::Buffer& payload = {});

// The record source of a request: some requests go out under the own client id, the others
// under 0, as the lobby expects them.
enum class RequestSource { OwnClient, None };

// A request to the lobby server (destination 0): the own client id in the header, responds-to
// 0, flag 1.
void PushRequest(const Halvo::CommandPusher& pusher, const ClientStatus& status, CommandID id,
                 RequestSource source, const Zavediduver::Buffer& payload = {});

// The refusal of the requests that need an idle player: the join requests, quick joins and
// custom games.
inline constexpr const char* JoinRefusal = "Client cannot join game if state is in LOITERING";

// True when the own state is one of `allowed`; otherwise logs the refusal at ERROR.
bool CheckState(const ClientStatus& status, std::initializer_list<LobbyState> allowed,
                const Zavediduver::Logger& logger, const std::string& refusal);

} // namespace ZaroLobby
