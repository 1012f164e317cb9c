#pragma once

#include "foundation/utilities/ClientDataQueue.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>

namespace Zavediduver {
class Timer;
}

namespace Zaro {

class GameInstance;

// The shutdown countdown of an empty game, on the game clock: half-way through, the server
// stops taking commands and tells the host the game has ended (25); at its end the server
// leaves its loop. A client joining before then cancels it. Runs on the server thread.
class ZaroServerExitHelper {
public:
    static constexpr uint32_t DefaultWaitBeforeExit = 5000;

    // None is owned.
    ZaroServerExitHelper(GameInstance& instance, const Zavediduver::Timer& clock,
                         Zavediduver::ClientDataQueue& outgoing)
        : m_instance(instance), m_clock(clock), m_outgoing(outgoing) {}

    void Update();
    bool ShouldUpdate() const { return m_acceptingCommands; }
    bool ShouldExit() const { return m_shouldExit; }
    bool CountdownStarted() const { return m_countdownStarted; }
    bool HasActiveClients() const;
    void StartCountdown();
    void SendGameInstanceEndCommand();
    void SetWaitBeforeExit(uint32_t ms) { m_waitBeforeExit = ms; }

private:
    GameInstance& m_instance;
    const Zavediduver::Timer& m_clock;
    Zavediduver::ClientDataQueue& m_outgoing;
    bool m_acceptingCommands = true;
    uint32_t m_waitBeforeExit = DefaultWaitBeforeExit;
    uint64_t m_countdownStart = 0;
    bool m_countdownStarted = false;
    bool m_shouldExit = false;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
