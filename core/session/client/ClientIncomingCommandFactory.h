#pragma once

#include "core/session/client/ClientWorldParts.h"
#include "core/session/snapshots/MapStateReaders.h"
#include "foundation/utilities/CommandFactory.h"
#include "foundation/utilities/Logger.h"

namespace Zaro {

class GameInstanceRequest;

class GameStateBufferManager;
class InputSendTracker;
class ScoreInterpolator;

// Turns the server's records into the client's received commands. The payload records are
// read here, so a command does not depend on the record afterwards. Every failure throws;
// the client's scheduler logs and drops the record, since online these bytes are remote.
class ClientIncomingCommandFactory : public Zavediduver::CommandFactory {
public:
    // None is owned. Snapshots are read with the client's own state readers.
    ClientIncomingCommandFactory(GameInstance& instance, GameStateBufferManager& buffer,
                                 InputSendTracker& sent, SteerableUnitManager& units,
                                 SteerableSimulator& simulator, ScoreInterpolator& scores,
                                 PlayerInfoManager& players, MapStateReaders readers);

    // An id outside 0, 3, 8, 9, 12, 13, 14 logs CRITICAL "Invalid incoming client command
    // data from client " + the header's source and throws
    // Zavediduver::InvalidCommandDataException.
    std::unique_ptr<Zavediduver::Command> Create(const Zavediduver::ClientData& data) override;

    void SetZaroGameNotifier(ZaroGameNotifier* notifier) { m_notifier = notifier; }
    // Told when a game-instance answer arrives; not owned, null tells nobody.
    void SetGameInstanceRequest(GameInstanceRequest* request) { m_instanceRequest = request; }
    void SetInputManager(InputManager* inputs) { m_inputs = inputs; }
    // Throws std::runtime_error "Command factory cannot create if InputManager is null".
    void AssertInputManager() const;

private:
    ClientWorldParts Parts() const;

    GameInstance& m_instance;
    GameStateBufferManager& m_buffer;
    Zavediduver::Logger m_logger;
    InputSendTracker& m_sent;
    ZaroGameNotifier* m_notifier = nullptr;
    GameInstanceRequest* m_instanceRequest = nullptr;
    SteerableUnitManager& m_units;
    SteerableSimulator& m_simulator;
    InputManager* m_inputs = nullptr;
    ScoreInterpolator& m_scores;
    PlayerInfoManager& m_players;
    MapStateReaders m_readers;
};

} // namespace Zaro
