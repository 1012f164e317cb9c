#pragma once

#include "core/session/protocol/AddPlayerHeader.h"
#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>

namespace Halvo {
class SenderIdentity;
}

namespace Zavediduver {
class ClientCreator;
class EndpointChanger;
} // namespace Zavediduver

namespace Zaro {

class CheckpointManager;
class GameInstance;
class MultiClientCommandPusher;
class MultiClientTickTracker;
class PlayerInfoManager;
class SteerableUnitManager;
struct SteerableUnit;

// The host adds a player (command 8): the server creates the client and its unit where the
// header says, tells the clients that have ticked, enters the player into the game instance
// and confirms to the host (42). Runs on the server thread. None of the parts is owned.
class AddPlayerCommand : public Halvo::IncomingCommand {
public:
    struct Parts {
        GameInstance& instance;
        Zavediduver::EndpointChanger* endpoints; // may be null
        SteerableUnitManager& units;
        Zavediduver::ClientCreator& clients;
        CheckpointManager& checkpoints;
        PlayerInfoManager& players;
        MultiClientTickTracker& ticks;
        MultiClientCommandPusher& pushers;
        // May be null. A remote player is bound to its own transport source once added.
        Halvo::SenderIdentity* identity;
    };

    // Reads the header from the payload; throws Zavediduver::ReadError when it is short.
    AddPlayerCommand(const Halvo::CommandHeader& header, Zavediduver::Buffer payload,
                     const Parts& parts);

    void Execute() override;
    // False when no unit was made (the client exists already).
    bool Spawn();
    void SpawnAtLevelStart();
    void SpawnAtNearestPlayer();
    void SpawnAtLocation();
    void SpawnAtNearestCheckpoint();
    void PushClientAddPlayerCommands() const;
    void AddToGameInstance();
    void PushAddPlayerConfirmCommand();

    const AddPlayerHeader& GetAddPlayerHeader() const { return m_add; }

private:
    uint32_t NewID() const { return m_add.player.clientId; }
    SteerableUnit& CreateClient();

    Parts m_parts;
    AddPlayerHeader m_add;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
