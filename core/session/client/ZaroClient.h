#pragma once

#include "core/elements/InteractiveElementUpdater.h"
#include "core/elements/InteractiveMapComponents.h"
#include "core/elements/NumberedElementManager.h"
#include "core/elements/actions/ActionFactoryImpl.h"
#include "core/elements/dialogs/DialogTracker.h"
#include "core/elements/events/MapEventManager.h"
#include "core/elements/import/GrandMapImporter.h"
#include "core/elements/secondary/SecondarySteerableUnitManager.h"
#include "core/elements/traps/RawTrapStateFactory.h"
#include "core/elements/traps/TrapFactory.h"
#include "core/elements/traps/TrapManager.h"
#include "core/elements/triggers/TriggerInitializer.h"
#include "core/level/format/MapComponents.h"
#include "core/session/ZaroClientInterface.h"
#include "core/session/client/ClientIncomingCommandFactory.h"
#include "core/session/client/ClientLocalCommandFactory.h"
#include "core/session/client/ClientSimulationUpdater.h"
#include "core/session/client/GameInstanceRequest.h"
#include "core/session/client/GameStateBufferManager.h"
#include "core/session/client/GameStateBufferProcessor.h"
#include "core/session/client/GameStateInterpolator.h"
#include "core/session/client/ZaroExiter.h"
#include "core/session/input/InputSendTracker.h"
#include "core/session/records/GameInstance.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/session/saves/CollectableData.h"
#include "core/session/scores/MoneyScoreKeeper.h"
#include "core/session/scores/ScoreInterpolationData.h"
#include "core/session/scores/ScoreInterpolator.h"
#include "core/session/snapshots/GSCommandPusher.h"
#include "core/session/snapshots/GameStateGenerator.h"
#include "core/session/snapshots/NumberedElementStateFactoryImpl.h"
#include "core/units/CheckpointManager.h"
#include "core/units/SteerableSimulator.h"
#include "core/units/SteerableUnitManager.h"
#include "foundation/commands/CommandExecutor.h"
#include "foundation/commands/CommandManager.h"
#include "foundation/commands/SingleClientCommandScheduler.h"
#include "foundation/utilities/ClientDataQueue.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>

namespace Zaro {

class AchievementManager;
class Character;

// The client side of a game: a copy of the level's world that is never simulated here but
// set tick by tick from the server's snapshots. It talks to the server only through two
// queues, so the same client serves the local session (a server thread in this process) and
// online play. Runs entirely on its owner's thread; it is the only reader of the incoming
// queue and the only writer of the outgoing one.
class ZaroClient : public ZaroClientInterface {
public:
    // Neither queue is owned.
    ZaroClient(Zavediduver::ClientDataQueue& incoming, Zavediduver::ClientDataQueue& outgoing);
    ~ZaroClient() override;

    ZaroClient(const ZaroClient&) = delete;
    ZaroClient& operator=(const ZaroClient&) = delete;

    // Builds the world from the map's records through the map importer. A map that cannot be
    // read throws, and the world is not to be used.
    void LoadMap(std::istream& map) override;
    // Received records, then this frame's ticks, then the commands, playback, the exit timer
    // and the achievements.
    void Update(float seconds) override;
    void SetNextUpdateRequestID(CommandID id) override { m_clock.SetNextUpdateRequestID(id); }
    // Needs the input manager (SetInputManager first).
    void AddClientID(uint32_t clientId) override;
    uint32_t GetClientID() const override { return m_clientId; }
    void SetExitCallback(const std::function<void()>& callback) override {
        m_exiter.SetCallback(callback);
    }
    void SetZaroGameNotifier(ZaroGameNotifier* notifier) override {
        m_incomingFactory.SetZaroGameNotifier(notifier);
    }
    void SetCollectableData(const CollectableData& data) override { m_collectables = data; }
    InputManager* GetInputManager() override { return m_inputs; }
    GameInstance& GetGameInstance() override { return m_instance; }
    SteerableUnitManager& GetSteerableUnitManager() override { return m_units; }
    TrapManager& GetTrapManager() override { return m_traps; }
    MapComponents& GetMapComponents() override { return m_map; }
    InteractiveMapComponents& GetInteractiveMapComponents() override { return m_components; }
    DialogTracker& GetDialogTracker() override { return m_dialogs; }
    NumberedElementManager& GetNumberedElementManager() override { return m_elements; }
    TrapFactory& GetTrapSpawner() override { return m_trapSpawner; }
    CheckpointManager& GetCheckpointManager() override { return m_checkpoints; }
    PlayerInfoManager& GetPlayerInfoManager() override { return m_players; }
    ScoreInterpolator& GetScoreInterpolator() override { return m_scores; }
    CollectableData& GetCollectableData() override { return m_collectables; }

    // Makes the local unit, player record and input entry; the exit timer then watches only
    // this client, with a 0.1 s delay. Needs the input manager (SetInputManager first).
    void SetClientID(uint32_t clientId);
    void SetTickTimeDelta(float seconds);
    // Not owned.
    void SetInputManager(InputManager* inputs);
    // The playback latency, milliseconds.
    void SetInputLatency(uint32_t ms) { m_processor.SetLatency(ms); }
    // Makes player records, no units.
    void SetGameInstance(const GameInstance& instance);
    void SetCharacter(const Character& character, uint32_t clientId);
    // Not owned; updated at the end of every frame.
    void SetAchievementManager(AchievementManager* achievements) { m_achievements = achievements; }
    void UpdateThirdParty(float seconds);
    // Sends command 11 at once, not on a tick, and again while no answer has come.
    void RequestGameInstance();
    // Runs on the client's thread, once, when the game-instance request stays unanswered.
    void SetGameInstanceFailureCallback(std::function<void()> callback) {
        m_instanceRequest.SetFailureCallback(std::move(callback));
    }
    const GameInstanceRequest& GetGameInstanceRequest() const { return m_instanceRequest; }
    void AddScoreKeeperID(ScoreKeeperID id) { m_scores.AppendScoreKeeperID(id); }
    void RemoveMoneyScoreKeeper() { m_scores.RemoveScoreKeeperID(ScoreKeeperID::Money); }
    ScoreInterpolationData& GetSelfScore() { return m_scores.GetScore(m_clientId); }
    // The constructor does this already.
    void SetupCommandFactories();

    SteerableSimulator& GetSimulator() { return m_simulator; }
    ClientSimulationUpdater& GetTickClock() { return m_clock; }
    GameStateBufferManager& GetGameStateBuffer() { return m_buffer; }
    GameStateBufferProcessor& GetPlaybackProcessor() { return m_processor; }
    InputSendTracker& GetInputSendTracker() { return m_sent; }
    ZaroExiter& GetExiter() { return m_exiter; }

private:
    GameInstance m_instance;
    uint32_t m_clientId = 0;
    Zavediduver::Logger m_logger;
    SteerableSimulator m_simulator;
    SteerableUnitManager m_units;
    PlayerInfoManager m_players;
    GameStateGenerator m_generator{m_units, m_simulator, m_players};
    InputManager* m_inputs = nullptr;
    ZaroExiter m_exiter{m_units};
    ScoreInterpolator m_scores;
    MoneyScoreKeeper m_moneyKeeper{m_units};
    AchievementManager* m_achievements = nullptr;
    MapComponents m_map;
    InteractiveMapComponents m_components;
    TrapManager m_traps;
    CheckpointManager m_checkpoints;
    RawTrapStateFactory m_trapStates{m_traps};
    DialogTracker m_dialogs{m_map.dialogs};
    InputSendTracker m_sent;
    NumberedElementManager m_elements;
    InteractiveElementUpdater m_elementUpdater;
    MapEventManager m_events{m_map.mapEvents};
    SecondarySteerableUnitManager m_secondaryUnits{m_map.gridMapComponents.gridMap};
    NumberedElementStateFactoryImpl m_elementStates{m_elements};
    // The client never steps, so no action runs here and exiting together never matters.
    ActionFactoryImpl m_actions{
        m_events, m_traps, m_units, m_dialogs, m_elements, m_checkpoints, [] { return false; }};
    CollectableData m_collectables;
    Halvo::CommandManager m_commands;
    TriggerInitializer m_triggers{m_commands,       m_actions,     m_events, m_units,
                                  m_secondaryUnits, m_checkpoints, m_map,    m_components};
    TrapFactory m_trapSpawner{m_map.gridMapComponents.gridMap,
                              m_checkpoints,
                              m_triggers.GetPositionIMETrigger(),
                              m_triggers.GetBindableEventTrigger(),
                              m_traps,
                              m_map.trapElements,
                              m_components.traps};
    GrandMapImporter m_importer;
    GameStateInterpolator m_interpolator{m_clientId, m_units, m_players, m_collectables};
    GameStateBufferManager m_buffer;
    Zavediduver::Logger m_playbackLogger;
    GameStateBufferProcessor m_processor{m_buffer, m_interpolator};
    GSCommandPusher m_pusher;
    ClientIncomingCommandFactory m_incomingFactory;
    ClientSimulationUpdater m_clock{m_commands, m_simulator};
    ClientLocalCommandFactory m_localFactory{m_clock, m_instance, m_pusher};
    Halvo::SingleClientCommandScheduler m_scheduler;
    Halvo::CommandExecutor m_executor{m_commands};
    GameInstanceRequest m_instanceRequest;
};

} // namespace Zaro
