#pragma once

#include <cstdint>
#include <string>

namespace Zaro {
class GameInstance;
}

namespace ZaroLobby {

// What the lobby hands a game to once the lobby has placed the player in it. The engine side
// implements it (it builds the networked game client and the online scene); the lobby client
// does not own its loader.
class ClientGameLoader {
public:
    virtual ~ClientGameLoader() = default;
    // `clientId` is the local player's id in that game.
    virtual void Load(const Zaro::GameInstance& instance, uint32_t clientId) = 0;
    virtual void StartGame(const Zaro::GameInstance& instance) = 0;
    virtual void CreateInGameScene(const std::string& mapName) = 0;
};

} // namespace ZaroLobby
