#pragma once

#include "core/session/records/GameInstance.h"
#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/Logger.h"

namespace Halvo {
class CommandPusher;
}

namespace Zavediduver {
class ClientCreator;
class EndpointChanger;
} // namespace Zavediduver

namespace Zaro {

// The host's game is ready (command 15, payload the game instance): clients that joined
// while the server was being set up are created, the server takes the host's game instance
// and confirms it (41). Runs on the server thread. None of the parts is owned.
class ClientGameReadyConfirmCommand : public Halvo::IncomingCommand {
public:
    // Reads the game instance from the payload; throws Zavediduver::ReadError when it is
    // short. The endpoint changer may be null.
    ClientGameReadyConfirmCommand(const Halvo::CommandHeader& header, Zavediduver::Buffer payload,
                                  GameInstance& instance, Zavediduver::EndpointChanger* endpoints,
                                  Zavediduver::ClientCreator& clients,
                                  const Halvo::CommandPusher& replies);

    void Execute() override;
    void PushGameReadyConfirmCommand();

    const GameInstance& GetReceivedInstance() const { return m_received; }

private:
    GameInstance& m_instance;
    Zavediduver::EndpointChanger* m_endpoints;
    Zavediduver::ClientCreator& m_clients;
    const Halvo::CommandPusher& m_replies;
    GameInstance m_received;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
