#pragma once

#include <cstdint>

namespace Zaro {

// The game commands, the command id of their header. Some ids name one command in each
// direction (8, 9, 13); GameCommandTable tells them apart by who sends them.
enum class CommandID : uint32_t {
    StateSync = 0,   // server to client; never sent, executed as 3
    StateUpdate = 1, // client to server: the client's game state, nothing pending
    Input = 2,       // client to server: the client's game state with pending inputs
    StateSyncResponse = 3,
    AddPlayer = 8,  // host to server: a player joins; server to client: a player joined
    PlayerExit = 9, // client to server: exit; server to client: a player left
    SetGameHostID = 10,
    GameInstanceRequest = 11,
    GameInstanceResponse = 12,
    KickPlayers = 13, // to the server: kick; to a client: players kicked
    ExitConfirmed = 14,
    GameReady = 15,
    ServerStarted = 23,
    GameHostIDSet = 24,
    GameInstanceEnded = 25,
    GameInstanceChanged = 26,
    GameReadyConfirmed = 41,
    PlayerAdded = 42,
};

} // namespace Zaro
