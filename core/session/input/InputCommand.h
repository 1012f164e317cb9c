#pragma once

#include "foundation/utilities/Command.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>

namespace Halvo {
class CommandPusher;
}

namespace Zaro {

// The client's input command (2): pushed through the client's game-state pusher, which
// numbers it and appends the client's game state with every unacknowledged input. Sent
// without the reliable flag: the repetition of unacknowledged inputs makes them reliable.
class InputCommand : public Zavediduver::Command {
public:
    // The pusher is not owned; the destination is the game instance's host id.
    InputCommand(uint32_t clientId, uint32_t destinationId, const Halvo::CommandPusher& pusher)
        : m_clientId(clientId), m_destinationId(destinationId), m_pusher(&pusher) {}

    void Execute() override;

private:
    uint32_t m_clientId;
    uint32_t m_destinationId;
    const Halvo::CommandPusher* m_pusher;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
