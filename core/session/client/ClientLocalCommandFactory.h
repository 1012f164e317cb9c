#pragma once

#include "foundation/utilities/IDBasedCommandFactory.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>

namespace Zaro {

class ClientSimulationUpdater;
class GameInstance;
class GSCommandPusher;

// Turns the ids the tick clock asks for (1 state update, 2 input, 9 exit) into the client's
// local commands, addressed to the game instance's host at the time they are made.
class ClientLocalCommandFactory : public Zavediduver::IDBasedCommandFactory {
public:
    // None is owned.
    ClientLocalCommandFactory(ClientSimulationUpdater& clock, GameInstance& instance,
                              GSCommandPusher& pusher)
        : m_instance(instance), m_pusher(pusher), m_clock(clock) {}

    // Any other id logs CRITICAL "Invalid local commandID " + id and throws
    // std::runtime_error "Invalid Command ID".
    std::unique_ptr<Zavediduver::Command> Create(unsigned int id) override;
    void SetClientID(uint32_t clientId) { m_clientId = clientId; }

private:
    GameInstance& m_instance;
    uint32_t m_clientId = 0;
    GSCommandPusher& m_pusher;
    Zavediduver::Logger m_logger;
    ClientSimulationUpdater& m_clock;
};

} // namespace Zaro
