#pragma once

#include "core/session/snapshots/MapStateReaders.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/CommandFactory.h"
#include "foundation/utilities/Logger.h"

#include <memory>

namespace Halvo {
class CommandHeader;
class CommandPusher;
class MultiClientCommandManager;
class SenderIdentity;
} // namespace Halvo

namespace Zavediduver {
class ClientCreator;
class EndpointChanger;
} // namespace Zavediduver

namespace Zaro {

class CheckpointManager;
class DialogTracker;
class GameInstance;
class GameStatePacker;
class InputAckTracker;
class InputEventTrigger;
class MultiClientCommandPusher;
class MultiClientTickTracker;
class PlayerInfoManager;
class ServerSimulationUpdater;
class SteerableUnitManager;
struct MapComponents;

// Turns every record the server receives into the server command its header names, built
// over the server's parts, or refuses it. Nothing a record holds ends the server thread: a
// record that cannot be made into a command is logged and dropped. Runs on the server
// thread. None of the parts is owned.
class ServerCommandFactory : public Zavediduver::CommandFactory {
public:
    struct Parts {
        GameInstance& instance;
        MultiClientCommandPusher& pushers;
        Halvo::MultiClientCommandManager& commands;
        SteerableUnitManager& units;
        CheckpointManager& checkpoints;
        MultiClientTickTracker& ticks;
        ServerSimulationUpdater& updater;
        DialogTracker& dialogs;
        InputEventTrigger& inputEvents;
        InputAckTracker& acks;
        Zavediduver::ClientCreator& clients;
        GameStatePacker& packer;
        PlayerInfoManager& players;
        // Who may speak as whom; the server's scheduler applies the same rule.
        Halvo::SenderIdentity& identity;
        // The server's own readers of the map states in clients' game states.
        MapStateReaders readers;
    };

    explicit ServerCommandFactory(const Parts& parts) : m_parts(parts) {}

    // The command, or null when the record is refused, unreadable or consumed as a local
    // command of the master manager (9 and 13).
    std::unique_ptr<Zavediduver::Command> Create(const Zavediduver::ClientData& record) override;

    // Not owned; the map the input commands move units on.
    void SetMapComponents(MapComponents* map) { m_map = map; }
    // Not owned; may be null.
    void SetEndpointChanger(Zavediduver::EndpointChanger* endpoints) { m_endpoints = endpoints; }

private:
    // Throws for a record that cannot be made into a command.
    std::unique_ptr<Zavediduver::Command> Build(const Zavediduver::ClientData& record);
    std::unique_ptr<Zavediduver::Command> BuildFor(const Zavediduver::ClientData& record,
                                                   const Halvo::CommandHeader& header,
                                                   Zavediduver::ByteReader& in,
                                                   Halvo::CommandPusher& replies);

    Parts m_parts;
    MapComponents* m_map = nullptr;
    Zavediduver::EndpointChanger* m_endpoints = nullptr;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
