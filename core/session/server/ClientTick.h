#pragma once

#include <cstdint>

namespace Zaro {

// One client's part in the tick rule.
struct ClientTick {
    bool ticked = false;       // the client has ticked since the last world step
    uint64_t lastTickTime = 0; // ms of the game clock
    // Raised when a timed-out step is taken without the client, lowered when one is taken
    // with it.
    uint32_t lateMeter = 0;
};

} // namespace Zaro
