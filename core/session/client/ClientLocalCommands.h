#pragma once

#include "foundation/commands/CommandHeader.h"
#include "foundation/utilities/ClientData.h"
#include "foundation/utilities/Command.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>

namespace Halvo {
class CommandPusher;
}

namespace Zaro {

class ClientSimulationUpdater;

// A request from the client to the server. The destination is the game instance's host id
// when the command was made.
class ClientRequestCommand : public Zavediduver::Command {
public:
    ClientRequestCommand(uint32_t clientId, uint32_t destinationId,
                         const Halvo::CommandPusher& pusher)
        : m_clientId(clientId), m_destinationId(destinationId), m_pusher(pusher) {}

protected:
    // Header from the client id, answering nothing, routed from the client to the destination.
    Halvo::CommandHeader RoutedHeader(uint32_t commandId, uint8_t flag) const;

    uint32_t m_clientId;
    uint32_t m_destinationId;
    const Halvo::CommandPusher& m_pusher;
};

// 1: the client's game state with nothing pending; the pusher appends the state.
class StateUpdateCommand : public ClientRequestCommand {
public:
    using ClientRequestCommand::ClientRequestCommand;
    void Execute() override;

private:
    Zavediduver::Logger m_logger;
};

// 9: the local player leaves. The tick clock stops first, so no request follows the exit.
class ClientExitGameCommand : public ClientRequestCommand {
public:
    ClientExitGameCommand(uint32_t clientId, uint32_t destinationId, ClientSimulationUpdater& clock,
                          const Halvo::CommandPusher& pusher)
        : ClientRequestCommand(clientId, destinationId, pusher), m_clock(clock) {}

    void Execute() override;

private:
    ClientSimulationUpdater& m_clock;
};

// 11: asks the server for its game instance; sent at once, not on a tick.
class ClientGameInstanceUpdateCommand : public ClientRequestCommand {
public:
    using ClientRequestCommand::ClientRequestCommand;
    void Execute() override;
    // The record Execute pushed, to be sent again while unanswered.
    const Zavediduver::ClientData& GetSent() const { return m_sent; }

private:
    Zavediduver::ClientData m_sent;
};

} // namespace Zaro
