#pragma once

#include <cstdint>

namespace Zaro {

// What the client tells the play scene of a running game. Called from command execution
// inside the client's Update, on the main thread.
class ZaroGameNotifier {
public:
    virtual ~ZaroGameNotifier() = default;
    // The server confirmed the local player's exit.
    virtual void KillGame() = 0;
    // After the player's unit was added.
    virtual void PlayerEnter(uint32_t clientId) = 0;
    // Before the player's unit is removed.
    virtual void PlayerExit(uint32_t clientId) = 0;
};

} // namespace Zaro
