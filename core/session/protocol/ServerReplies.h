#pragma once

#include "core/session/protocol/CommandID.h"
#include "foundation/commands/CommandHeader.h"
#include "foundation/utilities/Buffer.h"

#include <cstdint>

namespace Zaro {

class GameInstance;
class MultiClientCommandPusher;
class MultiClientTickTracker;

// The header of a command the server sends, with its id and flag from the game command table
// and the route its record takes. Throws std::runtime_error "no such game command" for an id
// the server does not send.
Halvo::CommandHeader ServerHeader(CommandID id, uint32_t source, uint32_t routeSource,
                                  uint32_t routeDestination, uint32_t respondsTo = 0);

// The command, with the payload, to every client of the game that has ever ticked: the
// clients still loading learn the game's players from the instance they are sent later.
void PushToTickedClients(CommandID id, const Zavediduver::Buffer& payload,
                         const GameInstance& instance, MultiClientTickTracker& ticks,
                         MultiClientCommandPusher& pushers);

// The game instance as it now stands (command 26, from the host) to the master pusher.
void PushGameInstanceChanged(const GameInstance& instance, MultiClientCommandPusher& pushers);

} // namespace Zaro
