#pragma once

#include <cstdint>

namespace ZaroLobby {

// Where a member stands in the lobby; one byte in the member's status. Values 3 and 6 are never
// set by the client, but a status copied from the lobby may carry any byte.
enum class LobbyState : uint8_t {
    Idle = 0,
    EnteringRoom = 1,
    InRoom = 2,
    MapVerified = 4,
    Ready = 5,
    GameLoaded = 7,
    Simulating = 8,
    WaitingForGame = 9,
    WaitingForSession = 10,
    InSession = 11,
};

} // namespace ZaroLobby
