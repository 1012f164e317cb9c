#pragma once

#include "core/session/server/PlayersKicker.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>
#include <vector>

namespace Zavediduver {
class ClientCreator;
class EndpointChanger;
} // namespace Zavediduver

namespace Zaro {

class GameInstance;
class MultiClientCommandPusher;

// Removes clients from the game (command 13, and the server's players kicker), then tells
// every remaining client who was kicked and the lobby side the game instance as it now is.
// Runs on the server thread. None of the parts is owned; the endpoint changer may be null.
class KickPlayersCommand : public PlayersKicker {
public:
    KickPlayersCommand(std::vector<uint32_t> clientIds, GameInstance& instance,
                       Zavediduver::ClientCreator& clients, Zavediduver::EndpointChanger* endpoints,
                       MultiClientCommandPusher& pushers)
        : PlayersKicker(std::move(clientIds)), m_instance(instance), m_clients(clients),
          m_endpoints(endpoints), m_pushers(pushers) {}

    void Execute() override;
    // Command 13 with the kicked ids to every client still in the game.
    void PushToClientCommand();
    // Command 26 with the whole game instance, through client 0's pusher.
    void PushUpdateGameInstanceCommand();

private:
    GameInstance& m_instance;
    Zavediduver::ClientCreator& m_clients;
    Zavediduver::EndpointChanger* m_endpoints;
    MultiClientCommandPusher& m_pushers;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
