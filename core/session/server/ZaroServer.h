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
#include "core/session/input/InputAckTracker.h"
#include "core/session/records/GameInstance.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/session/saves/CollectableData.h"
#include "core/session/scores/MoneyScoreKeeper.h"
#include "core/session/scores/ScoreKeeperManager.h"
#include "core/session/server/ClientManager.h"
#include "core/session/server/MultiClientTickTracker.h"
#include "core/session/server/ServerCommandFactory.h"
#include "core/session/server/ServerSimulationUpdater.h"
#include "core/session/server/ZaroServerExitHelper.h"
#include "core/session/snapshots/DialogTrackerState.h"
#include "core/session/snapshots/GameStateGenerator.h"
#include "core/session/snapshots/GameStatePacker.h"
#include "core/session/snapshots/MapStateGenerator.h"
#include "core/session/snapshots/MultiClientCommandPusher.h"
#include "core/session/snapshots/NumberedElementStateFactoryImpl.h"
#include "core/units/CheckpointManager.h"
#include "core/units/SteerableSimulator.h"
#include "core/units/SteerableUnitManager.h"
#include "foundation/commands/MultiClientCommandExecutor.h"
#include "foundation/commands/MultiClientCommandManager.h"
#include "foundation/commands/MultiClientCommandScheduler.h"
#include "foundation/commands/SenderIdentity.h"
#include "foundation/utilities/ClientDataQueue.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/Timer.h"
#include "foundation/utilities/Wakeable.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <istream>
#include <memory>
#include <mutex>
#include <random>

namespace Zavediduver {
class EndpointChanger;
}

namespace Zaro {

class KickPlayersCommand;

// The authoritative game server: a whole world of its own, fed by the records of its
// clients, stepped at the fixed tick whenever the tick rule allows it; every client request
// is answered with that client's snapshot. Start is the body of the server's own thread; it
// sleeps up to 30 ms between passes and Wake cuts the sleep short.
//
// Time: the game clock, the passes' 30 ms and everything that reads the game clock (the tick
// rule, the exit countdown, the timer keepers) run on the clock the server is given. Random
// draws made while the loop runs come from the server's own generator (SetSeed).
//
// Threads: configure on the owner's thread before Start. From then on other threads call
// only Wake, Pause, Resume and Stop. Pause and Resume hand the change of the game clock to
// the server thread, the only one that reads it. Destroying the server stops its loop.
//
// Lockstep (headless play on a stepped clock): the owner calls WaitUntilIdle after Start and
// after queueing each frame's records, and advances the clock only between those calls. The
// server then runs only inside WaitUntilIdle, so what it does depends on the records and the
// clock alone, never on thread timing.
class ZaroServer : public Zavediduver::Wakeable {
public:
    static constexpr uint32_t WaitBeforeExit = 6000;
    static constexpr uint32_t PassMilliseconds = 30;
    // The commands only the host may send.
    static const std::set<uint32_t>& HostCommandIDs();

    // Neither queue is owned: the server consumes the first and produces into the second.
    // The clock is not owned and must outlive the server.
    ZaroServer(Zavediduver::ClientDataQueue& incoming, Zavediduver::ClientDataQueue& outgoing,
               const Zavediduver::Clock& clock = Zavediduver::SteadyClock::Instance());
    ~ZaroServer() override;
    ZaroServer(const ZaroServer&) = delete;
    ZaroServer& operator=(const ZaroServer&) = delete;

    // The thread body; returns when the loop ends. Returns at once after a Stop.
    void Start();
    void Stop();
    void Pause();
    void Resume();
    void Wake() override;
    // One pass of the exit check, the step and the timed wait.
    void ExitOrWait();
    // On the owner's thread while the loop runs: returns once the server has taken every record
    // queued before the call, run the commands and the step they allow, and waits with nothing
    // due at the clock's present time (true), or once the loop has ended (false). From then
    // until the next call the server stays in its wait (records queued and the clock's advance
    // meanwhile are seen together by its next pass); Stop on the owner's thread lets it go.
    bool WaitUntilIdle();
    // One command pass of the loop: queued records become commands and run, until none is
    // left, unless paused, stopping or closed.
    void ExecuteCommands();
    bool Busy() const;
    bool IsStopped() const { return m_stopped.load(std::memory_order_acquire); }

    void AddClient(uint32_t clientId);
    // Throws what the map readers throw for a bad map.
    void LoadMap(std::istream& map);
    void LoadMap(Zavediduver::ByteReader& map);
    void SetTickTimeDelta(float seconds);
    void SetGameInstance(const GameInstance& instance) { m_instance = instance; }
    void SetCollectableData(const CollectableData& collected);
    // The generator of the loop's random draws; seeded from the random device until then.
    void SetSeed(uint32_t seed) { m_random.seed(seed); }
    void AddScoreKeeper(std::unique_ptr<ScoreKeeper>& keeper) { m_scores.Add(keeper); }
    void AddMultiplayerScoreKeeper(std::unique_ptr<MultiplayerScoreKeeper>& keeper);
    void RemoveMoneyScoreKeeper() { m_scores.Remove(ScoreKeeperID::Money); }
    // A remote host's transport source: only it may send the host's commands. Without one,
    // only this process's own clients send them.
    void SetHostSource(uint32_t source) { m_identity.SetHost(source, HostCommandIDs()); }

    // Not owned; may be null.
    void SetWakeable(Zavediduver::Wakeable* wakeable) { m_wakeable = wakeable; }
    void SetEndpointChanger(Zavediduver::EndpointChanger* endpoints);

    Zavediduver::Timer& GetTimer() { return m_clock; }
    SteerableUnitManager& GetSteerableUnitManager() { return m_units; }
    PlayerInfoManager& GetPlayerInfoManager() { return m_players; }
    CheckpointManager& GetCheckpointManager() { return m_checkpoints; }
    MoneyScoreKeeper& GetMoneyScoreKeeper() { return m_money; }
    GameInstance& GetGameInstance() { return m_instance; }
    // The client's snapshot whole, with no delta against what it acknowledged. On the server
    // thread, or once the loop has ended.
    GameState GenerateGameState(uint32_t clientId) { return m_generator.Generate(clientId); }

private:
    enum class ClockChange : int { None, Stop, Start };

    void PushStartedCommand();
    // On the server thread: the clock change Pause or Resume asked for.
    void ApplyClockChange();
    // Counts a wake, so that one coming while a pass runs brings on another pass.
    void Notify();
    // The end of a pass: waits until a wake, a stop or 30 ms of the clock, and says it is idle
    // meanwhile. Holds the lock throughout but while waiting.
    void WaitForWork(std::unique_lock<std::mutex>& lock);
    void EndLoop();

    Zavediduver::Logger m_logger;
    Zavediduver::Wakeable* m_wakeable = nullptr;
    Zavediduver::ClientDataQueue& m_incoming;
    Zavediduver::ClientDataQueue& m_outgoing;
    const Zavediduver::Clock& m_time;
    Zavediduver::Timer m_clock;
    std::mt19937 m_random;
    GameInstance m_instance;
    MapComponents m_map;
    SteerableSimulator m_simulator;
    SteerableUnitManager m_units;
    PlayerInfoManager m_players;
    MapStateGenerator m_mapStates;
    GameStateGenerator m_generator{m_units, m_simulator, m_players};
    GameStatePacker m_packer;
    ScoreKeeperManager m_scores;
    MoneyScoreKeeper m_money{m_units};
    InteractiveMapComponents m_components;
    TrapManager m_traps;
    CheckpointManager m_checkpoints;
    RawTrapStateFactory m_trapStates{m_traps};
    DialogTracker m_dialogs{m_map.dialogs};
    DialogTrackerState m_dialogState{m_dialogs};
    InputAckTracker m_acks;
    NumberedElementManager m_elements;
    InteractiveElementUpdater m_updater;
    MapEventManager m_events{m_map.mapEvents};
    SecondarySteerableUnitManager m_secondaryUnits{m_map.gridMapComponents.gridMap};
    NumberedElementStateFactoryImpl m_elementStates{m_elements};
    CollectableData m_collected;
    ActionFactoryImpl m_actions;
    Halvo::MultiClientCommandManager m_commands;
    TriggerInitializer m_triggers;
    TrapFactory m_trapFactory;
    GrandMapImporter m_importer;
    Zavediduver::EndpointChanger* m_endpoints = nullptr;

    Halvo::MultiClientCommandExecutor m_executor{m_commands};
    MultiClientCommandPusher m_pushers{m_generator, m_outgoing};
    MultiClientTickTracker m_ticks;
    ClientManager m_clients;
    ServerSimulationUpdater m_simulation;
    Halvo::SenderIdentity m_identity;
    ServerCommandFactory m_factory;
    Halvo::MultiClientCommandScheduler m_scheduler{m_incoming, m_commands};
    ZaroServerExitHelper m_exit{m_instance, m_clock, m_outgoing};
    std::unique_ptr<KickPlayersCommand> m_kicker;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stopped{true};
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_stopRequested{false};
    std::atomic<ClockChange> m_clockChange{ClockChange::None};
    std::atomic<uint64_t> m_wakes{0};
    // Server thread: the wakes counted when the running pass began.
    uint64_t m_passWakes = 0;
    // Guarded by the mutex: what the server last said it was idle at, and the loop's end.
    std::condition_variable m_idle;
    uint64_t m_idleWakes = 0;
    uint64_t m_idleAt = 0;
    bool m_idleSaid = false;
    bool m_loopEnded = false;
    // Owner's thread: held between two WaitUntilIdle calls.
    std::unique_lock<std::mutex> m_ownerHold{m_mutex, std::defer_lock};
};

} // namespace Zaro
