#pragma once

#include "core/session/protocol/CommandID.h"
#include "foundation/commands/CommandHeader.h"

#include <cstdint>
#include <span>

namespace Zaro {

// The three kinds of endpoint of the game protocol. The host tells the server its host id,
// hands it the game instance and adds players; the server addresses it as client id 0.
enum class GameEndpoint : uint8_t { Client, Server, Host };

// What a command's header source holds.
enum class HeaderSource : uint8_t {
    SenderID,      // the sending client's own id
    RequestSource, // the header source of the request it answers
    ReceiverID,    // the id of the client it goes to
    HostID,        // the game instance's host id
    Zero,
};

// How the record of a command is routed (its queue source and destination).
enum class GameRoute : uint8_t {
    ClientToHost,      // from the client id to the game instance's host id
    HostToClient,      // from the host id to the receiving client
    HostToZero,        // from the host id to 0, the host
    ZeroToZero,        // straight into the server's outgoing queue
    NewHostToRequester // from the host id just set to the request's routing source
};

enum class CommandPayload : uint8_t {
    None,
    GameState,           // the sender's game state
    GameStateWithScores, // a snapshot, then the score blocks
    AddPlayerHeader,
    ClientAddPlayerHeader,
    Uint32, // one u32: a client id, a host id or a game instance id
    GameInstance,
    KickPlayersHeader,
};

// One row of the game command table. Rows with `sent` false have no sender in this system:
// only their payload is fixed, and their header fields are whatever the host writes.
struct GameCommandRow {
    CommandID id;
    GameEndpoint from;
    GameEndpoint to;
    bool sent;
    uint8_t flag; // reliable, and a response is expected
    HeaderSource source;
    bool respondsToRequest; // responds-to is the request's command number, else 0
    GameRoute route;
    CommandPayload payload;
};

// Every game command in both directions, in id order.
std::span<const GameCommandRow> GameCommandTable();
// The row of the command with that id sent by that kind of endpoint; null when none.
const GameCommandRow* FindGameCommand(CommandID id, GameEndpoint from);

// The ids a client's and the server's command factories build commands for; any other id
// is refused.
bool ClientAcceptsCommand(uint32_t commandId);
bool ServerAcceptsCommand(uint32_t commandId);

// A header for a command this system sends, with the table's id and flag, the given source
// and responds-to, and no route yet. Throws std::runtime_error "no such game command" when
// that endpoint sends no command with that id.
Halvo::CommandHeader MakeGameCommandHeader(CommandID id, GameEndpoint from, uint32_t source,
                                           uint32_t respondsTo = 0);

} // namespace Zaro
