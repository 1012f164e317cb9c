/*
 * Owns the parts of the game server, wires them together and runs them in one loop on the thread
 * that calls Start. Each pass turns incoming records into commands and executes them, then tries a
 * world step, then sleeps until a wake or the end of the pass. Other threads steer the loop
 * through atomics: stop and pause flags, a pending clock change and a wake counter. The mutex
 * covers the world step and the idle report, which lets an owner hold the server still through
 * WaitUntilIdle.
 */
#include "core/session/server/ZaroServer.h"

#include "core/elements/triggers/BindableEventTrigger.h"
#include "core/session/local/MapStream.h"
#include "core/session/protocol/CommandNumberWindow.h"
#include "core/session/protocol/ServerReplies.h"
#include "core/session/scores/MoneyEffect.h"
#include "core/session/server/KickPlayersCommand.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/EasyRandom.h"
#include "foundation/utilities/TextConversions.h"

#include <chrono>
#include <iterator>
#include <string>
#include <thread>

namespace Zaro {

// These ids are given to the sender identity together with the host, in the constructor.
const std::set<uint32_t>& ZaroServer::HostCommandIDs() {
    static const std::set<uint32_t> ids = {static_cast<uint32_t>(CommandID::AddPlayer),
                                           static_cast<uint32_t>(CommandID::SetGameHostID),
                                           static_cast<uint32_t>(CommandID::KickPlayers),
                                           static_cast<uint32_t>(CommandID::GameReady)};
    return ids;
}

// Most of the wiring passes references or addresses of sibling members, and the lambdas capture
// this, so the parts depend on this object staying where it is.
ZaroServer::ZaroServer(Zavediduver::ClientDataQueue& incoming,
                       Zavediduver::ClientDataQueue& outgoing, const Zavediduver::Clock& clock)
    : m_incoming(incoming), m_outgoing(outgoing), m_time(clock), m_clock(clock),
      m_random(std::random_device("/dev/urandom")()),
      m_actions(m_events, m_traps, m_units, m_dialogs, m_elements, m_checkpoints,
                [this] { return m_instance.properties.firstOption != 0; }),
      m_triggers(m_commands.GetMasterCommandManager(), m_actions, m_events, m_units,
                 m_secondaryUnits, m_checkpoints, m_map, m_components),
      m_trapFactory(m_map.gridMapComponents.gridMap, m_checkpoints,
                    m_triggers.GetPositionIMETrigger(), m_triggers.GetBindableEventTrigger(),
                    m_traps, m_map.trapElements, m_components.traps),
      m_importer(m_traps, m_checkpoints, m_events, m_map, m_components, m_triggers, m_trapFactory,
                 m_map.blockableManager, m_elements, m_updater, m_units,
                 CollectableHooks{[this](CoinElement& coin) -> std::unique_ptr<Effect> {
                                      return std::make_unique<MoneyEffect>(m_money, &coin);
                                  },
                                  m_collected.coins, m_collected.hats},
                 m_secondaryUnits, m_simulator, m_dialogs, m_actions),
      m_clients(m_map, m_units, m_secondaryUnits, m_simulator),
      m_simulation(m_simulator, m_ticks, m_traps, m_updater, m_triggers.GetUpdatables(), m_scores,
                   m_secondaryUnits),
      m_factory(ServerCommandFactory::Parts{m_instance,
                                            m_pushers,
                                            m_commands,
                                            m_units,
                                            m_checkpoints,
                                            m_ticks,
                                            m_simulation,
                                            m_dialogs,
                                            m_triggers.GetBindableTrigger(),
                                            m_acks,
                                            m_clients,
                                            m_packer,
                                            m_players,
                                            m_identity,
                                            {&m_trapStates, &m_elementStates}}) {
    m_exit.SetWaitBeforeExit(WaitBeforeExit);
    m_actions.SetTimerEventTrigger(&m_triggers.GetTimerEventTrigger());
    // The tick timeouts run on m_clock, which Pause stops, while WaitForWork measures its passes
    // on m_time.
    m_ticks.SetTimer(&m_clock);
    m_mapStates.SetTraps(&m_components.traps);
    m_mapStates.SetDialogTracker(&m_dialogState);
    m_mapStates.SetNumberedMapElements(&m_elements);
    m_generator.SetMapStateGenerator(&m_mapStates);
    m_generator.SetInputAckTracker(&m_acks);
    m_pushers.SetGameStatePacker(&m_packer);
    m_pushers.SetScoreKeeperManager(&m_scores);
    m_factory.SetMapComponents(&m_map);
    m_scheduler.SetIncomingCommandFactory(&m_factory);
    m_scheduler.SetSenderIdentity(&m_identity);
    // Until a remote host is named, the host's commands come only from this process.
    m_identity.SetHost(0, HostCommandIDs());

    // AddClient makes a client's records in all of these parts with one Create, and an exit
    // removes them with one Remove. A new part that keeps state per client has to be registered
    // here too, or it will not hear of clients coming and going.
    m_clients.AppendMultiClientCreator(&m_units);
    m_clients.AppendMultiClientCreator(&m_commands);
    m_clients.AppendMultiClientCreator(&m_executor);
    m_clients.AppendMultiClientCreator(&m_pushers);
    m_clients.AppendMultiClientCreator(&m_ticks);
    m_clients.AppendMultiClientCreator(&m_players);
    m_clients.AppendMultiClientCreator(&m_packer);
    m_clients.AppendMultiClientCreator(&m_acks);
    m_clients.AppendMultiClientCreator(&m_triggers.GetMultiArrivalEventTrigger());
    m_clients.AppendMultiClientCreator(&m_money);
    m_clients.AppendMultiClientCreator(&m_scores);
    m_scores.Add(&m_money);

    // Id 0 stands for the server's master side; exit confirmations, for example, are pushed
    // through pusher 0.
    m_scheduler.SetMasterExecutorClientID(0);
    m_pushers.SetMasterPusher(0);
    m_executor.SetClientNumberWindow(kCommandNumberWindow);
}

ZaroServer::~ZaroServer() {
    Stop();
}

// Blocks until the loop ends. No method here clears m_stopRequested, so a Start after a Stop
// returns at once.
void ZaroServer::Start() {
    m_stopped.store(false, std::memory_order_release);
    // A Stop that came before this thread got here wins.
    if (m_stopRequested.load(std::memory_order_acquire)) {
        EndLoop();
        return;
    }
    const Zavediduver::EasyRandom::ThreadGenerator random(m_random);
    m_running.store(true, std::memory_order_release);
    m_clock.Start();
    // A Pause made before Start has left a pending change; applied after the clock's start, it
    // stops the clock again.
    ApplyClockChange();
    m_logger.Log(Zavediduver::Logger::INFO, "Zaro server started");
    if (m_wakeable != nullptr && m_instance.hostId == 0) {
        PushStartedCommand();
        m_wakeable->Wake();
    }
    while (m_running.load(std::memory_order_acquire) &&
           !m_stopRequested.load(std::memory_order_acquire)) {
        // Sampled before looking for work, so a wake during the pass is not lost. If 7 is sampled
        // and a Notify makes the counter 8, WaitForWork sees 8 != 7 and returns without sleeping.
        m_passWakes = m_wakes.load(std::memory_order_acquire);
        ExecuteCommands();
        ExitOrWait();
    }
    m_logger.Log(Zavediduver::Logger::INFO, "Zaro server main loop exited");
    EndLoop();
}

// Frees an owner blocked in WaitUntilIdle, then sets m_stopped last: Stop, and with it the
// destructor, goes on as soon as that flag is true, so a step added after it would race with
// destruction.
void ZaroServer::EndLoop() {
    {
        std::lock_guard lock(m_mutex);
        m_loopEnded = true;
    }
    m_idle.notify_all();
    m_stopped.store(true, std::memory_order_release);
}

void ZaroServer::ExecuteCommands() {
    ApplyClockChange();
    // The flags are tested again before each round, so a pause or stop takes effect between rounds
    // and leaves the remaining records queued. The wakeable is woken every round, so replies need
    // not wait for the queue to run empty.
    while ((m_incoming.read_available() > 0 || m_commands.HasCommandsToExecute()) &&
           m_exit.ShouldUpdate() && !m_stopRequested.load(std::memory_order_acquire) &&
           !m_paused.load(std::memory_order_acquire)) {
        m_scheduler.Update();
        m_executor.Execute();
        if (m_wakeable != nullptr) {
            m_wakeable->Wake();
        }
    }
}

void ZaroServer::ExitOrWait() {
    ApplyClockChange();
    m_exit.Update();
    if (m_exit.ShouldExit()) {
        m_running.store(false, std::memory_order_release);
        return;
    }
    std::unique_lock lock(m_mutex);
    // Once the exit countdown runs, the world no longer steps; passes only prompt the wakeable
    // while outgoing records remain.
    if (m_exit.CountdownStarted()) {
        if (m_outgoing.read_available() > 0 && m_wakeable != nullptr) {
            m_wakeable->Wake();
        }
    } else {
        m_simulation.Update();
    }
    WaitForWork(lock);
}

// Returns on a stop, a new wake or the deadline. The loop absorbs spurious wakeups by waiting only
// for the rest: with a deadline of 5000 and a wakeup at 3000, it waits 2000 more. The test against
// the deadline also keeps that unsigned subtraction from wrapping.
void ZaroServer::WaitForWork(std::unique_lock<std::mutex>& lock) {
    constexpr uint64_t pass = uint64_t{PassMilliseconds} * 1000;
    const uint64_t deadline = m_time.NowMicroseconds() + pass;
    while (!m_stopRequested.load(std::memory_order_acquire) &&
           m_wakes.load(std::memory_order_acquire) == m_passWakes) {
        const uint64_t now = m_time.NowMicroseconds();
        if (now >= deadline) {
            return;
        }
        // Published under the lock, which wait_for then releases, so an owner that reads the
        // report knows the server is inside its wait.
        m_idleWakes = m_passWakes;
        m_idleAt = now;
        m_idleSaid = true;
        m_idle.notify_all();
        // A stepped clock does not move during the wait; waking then finds nothing due.
        m_wake.wait_for(lock, std::chrono::microseconds(deadline - now));
    }
}

// Returns with m_mutex still held, so the server cannot leave its wait until the next call or Stop
// lets go. A std::mutex must be unlocked by the thread that locked it, so those calls belong on
// the same thread. False means the loop has ended.
bool ZaroServer::WaitUntilIdle() {
    if (!m_ownerHold.owns_lock()) {
        m_ownerHold.lock();
    }
    // The server is in its wait or has yet to look for work, so it misses neither the wakes
    // counted nor the clock's present time.
    const uint64_t wakes = m_wakes.load(std::memory_order_acquire);
    const uint64_t now = m_time.NowMicroseconds();
    // Makes a sleeping server go round its wait loop and report again with a fresh time. With 8
    // wakes and now at 5000, the reports (7, 6000) and (8, 4900) do not count, but (8, 5000) does.
    m_wake.notify_all();
    m_idle.wait(m_ownerHold, [&] {
        return m_loopEnded || (m_idleSaid && m_idleWakes == wakes && m_idleAt >= now);
    });
    return !m_loopEnded;
}

void ZaroServer::Stop() {
    // The hold goes first: a server in its wait needs the mutex to wake up, and the loop below
    // would otherwise never finish.
    if (m_ownerHold.owns_lock()) {
        m_ownerHold.unlock();
    }
    m_stopRequested.store(true, std::memory_order_release);
    m_running.store(false, std::memory_order_release);
    if (m_stopped.load(std::memory_order_acquire)) {
        return;
    }
    while (!m_stopped.load(std::memory_order_acquire)) {
        // Repeated each millisecond because a single notification could fall between the server's
        // test and its wait.
        m_wake.notify_all();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    m_logger.Log(Zavediduver::Logger::INFO, "Zaro server stopped");
}

// Leaves only a request for the clock; the server thread applies it, so the clock is not stopped
// or started under a running step. A Resume before the next pass overwrites the request.
void ZaroServer::Pause() {
    m_paused.store(true, std::memory_order_release);
    m_clockChange.store(ClockChange::Stop, std::memory_order_release);
    Notify();
    m_logger.Log(Zavediduver::Logger::INFO, "Zaro server paused");
}

void ZaroServer::Resume() {
    m_paused.store(false, std::memory_order_release);
    m_clockChange.store(ClockChange::Start, std::memory_order_release);
    Notify();
    m_logger.Log(Zavediduver::Logger::INFO, "Zaro server resumed");
}

void ZaroServer::ApplyClockChange() {
    // The exchange takes the request and clears it in one go, so each is applied once. The
    // IsRunning tests make a repeated Pause or Resume harmless to the clock.
    switch (m_clockChange.exchange(ClockChange::None, std::memory_order_acq_rel)) {
    case ClockChange::Stop:
        if (m_clock.IsRunning()) {
            m_clock.Stop();
        }
        break;
    case ClockChange::Start:
        if (!m_clock.IsRunning()) {
            m_clock.Start();
        }
        break;
    case ClockChange::None:
        break;
    }
}

void ZaroServer::Wake() {
    // A wake after a stop must not bring the loop back.
    if (!m_stopRequested.load(std::memory_order_acquire)) {
        m_running.store(true, std::memory_order_release);
    }
    Notify();
}

void ZaroServer::Notify() {
    // Counted before notifying, so a server that is not yet waiting still sees the change. A wake
    // that falls just before the wait costs at most the rest of the pass.
    m_wakes.fetch_add(1, std::memory_order_acq_rel);
    m_wake.notify_all();
}

// Ignores pause and stop, so a paused server with queued records still counts as busy.
bool ZaroServer::Busy() const {
    return (m_incoming.read_available() > 0 || m_commands.HasCommandsToExecute()) &&
           m_exit.ShouldUpdate();
}

// Builds the record by hand and puts it straight on the outgoing queue: the serialized header
// first, then the instance id.
void ZaroServer::PushStartedCommand() {
    Halvo::CommandHeader header = ServerHeader(CommandID::ServerStarted, 0, 0, 0);
    Zavediduver::BinaryStream stream;
    header.Serialize(stream);
    stream.WriteValue(m_instance.instanceId);
    Zavediduver::ClientData record{0, 0, header.flag, stream.MoveBuffer()};
    m_outgoing.push(record);
}

void ZaroServer::AddClient(uint32_t clientId) {
    m_clients.Create(clientId);
    m_instance.clientIds.insert(clientId);
    m_logger.Log(Zavediduver::Logger::INFO,
                 "Zaro server added clientID " + Zavediduver::ToString(clientId));
}

void ZaroServer::LoadMap(std::istream& map) {
    const Zavediduver::Buffer bytes = ReadMapStream(map);
    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    LoadMap(in);
}

void ZaroServer::LoadMap(Zavediduver::ByteReader& map) {
    m_importer.ImportFromStream(map);
    // Has to follow the import, which fills the map that the spawn point is read from.
    m_units.SetDefaultSteerablePosition(m_map.header.spawnPoint);
    m_logger.Log(Zavediduver::Logger::INFO, "Server map loaded");
}

// Units move by the simulator's step, while traps, elements and triggers get the updater's; both
// are set here so that they advance by the same time.
void ZaroServer::SetTickTimeDelta(float seconds) {
    m_simulator.SetTimeStep(seconds);
    m_simulation.SetDeltaTime(seconds);
    m_logger.Log(Zavediduver::Logger::INFO,
                 "Zaro server tick delta set to " + std::to_string(seconds));
}

void ZaroServer::SetCollectableData(const CollectableData& collected) {
    m_collected = collected;
}

void ZaroServer::AddMultiplayerScoreKeeper(std::unique_ptr<MultiplayerScoreKeeper>& keeper) {
    // The raw pointer is taken first, since Add receives the unique_ptr by reference and may empty
    // it.
    m_clients.AppendMultiClientCreator(keeper.get());
    m_scores.Add(keeper);
}

void ZaroServer::SetEndpointChanger(Zavediduver::EndpointChanger* endpoints) {
    m_endpoints = endpoints;
    m_factory.SetEndpointChanger(endpoints);
    // Until this is called, slow clients are only reported. Calling it again destroys the previous
    // kicker before the updater gets the new pointer, so it must not overlap a world step. The id
    // list starts empty because the updater fills it before each Execute.
    m_kicker = std::make_unique<KickPlayersCommand>(std::vector<uint32_t>{}, m_instance, m_clients,
                                                    m_endpoints, m_pushers);
    m_simulation.SetPlayerKicker(m_kicker.get());
}

} // namespace Zaro
