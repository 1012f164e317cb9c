#pragma once

#include <cstdint>

namespace ZaroLobby {

// The ids of the lobby commands, as they go on the wire in the command header. A request id is
// what the screens ask the lobby client for; StartGame goes out as LoadGame.
enum class CommandID : uint32_t {
    CreateRoom = 0,
    EnterRoom = 1,
    RoomEntered = 2,
    JoinRoom = 5,
    VerifyMap = 8,
    MapVerifiedReply = 9,
    MapError = 10,
    LoadGame = 11,
    PlayerReady = 12,
    PlayerReadyConfirm = 13,
    GameLoadedReply = 15,
    StartSimulation = 16,
    StartGame = 17,
    SimulationStarted = 18,
    RoomSync = 19,
    QuickJoin = 20,
    QuickLoadGame = 21,
    QuickGameLoaded = 22,
    JoinInstance = 28,
    NoSuchInstance = 29,
    CreateGame = 30,
    CoopQuickJoin = 31,
    RaceQuickJoin = 32,
    CreateGameSession = 33,
    JoinGameSession = 34,
    EnterSession = 35,
    CreateOrJoinSessionedGame = 36,
    ExitSession = 37,
    SyncSession = 38,
    InvalidBuilding = 39,
    JoinOpenSession = 40,
    VersionCheck = 4919,
};

constexpr uint32_t ToWire(CommandID id) {
    return static_cast<uint32_t>(id);
}

} // namespace ZaroLobby
