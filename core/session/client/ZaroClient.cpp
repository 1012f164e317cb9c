/*
 * Wires the client's world, its command handling and snapshot playback into one object and drives
 * them once per frame. The constructor ties the parts together, LoadMap fills the world, and
 * SetClientID and SetTickTimeDelta pass identity and tick length to the parts that need them. In
 * Update, received records become commands, the executor runs them, and the processor plays
 * buffered snapshots onto units, traps and elements. The game-instance request goes its own way:
 * it is sent directly and followed up each frame.
 */
#include "core/session/client/ZaroClient.h"

#include "core/session/achievements/AchievementManager.h"
#include "core/session/client/ClientLocalCommands.h"
#include "core/session/input/InputManager.h"
#include "core/session/local/MapStream.h"
#include "core/session/protocol/CommandNumberWindow.h"
#include "core/session/records/Character.h"
#include "core/session/scores/MoneyEffect.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/TextConversions.h"

#include <istream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace Zaro {

// Members are built in the order the class declares them, not in the order of this list. The
// importer, the pusher, the incoming factory and the scheduler take other members as arguments, so
// their declarations have to stay below those.
ZaroClient::ZaroClient(Zavediduver::ClientDataQueue& incoming,
                       Zavediduver::ClientDataQueue& outgoing)
    : m_importer(m_traps, m_checkpoints, m_events, m_map, m_components, m_triggers, m_trapSpawner,
                 m_map.blockableManager, m_elements, m_elementUpdater, m_units,
                 CollectableHooks{[this](CoinElement& coin) -> std::unique_ptr<Effect> {
                                      return std::make_unique<MoneyEffect>(m_moneyKeeper, &coin);
                                  },
                                  m_collectables.coins, m_collectables.hats},
                 m_secondaryUnits, m_simulator, m_dialogs, m_actions),
      m_pusher(m_generator, outgoing),
      m_incomingFactory(m_instance, m_buffer, m_sent, m_units, m_simulator, m_scores, m_players,
                        MapStateReaders{&m_trapStates, &m_elementStates}),
      m_scheduler(incoming, m_commands) {
    SetupCommandFactories();
    m_traps.TurnOffSpawnedTrapNumberAssignment();
    m_commands.SetLowCommandNumberFirst();
    m_executor.SetNumberWindow(kCommandNumberWindow);
    m_interpolator.SetTrapManager(&m_traps);
    m_interpolator.SetNumberedElementManger(&m_elements);
    m_interpolator.SetDialogTracker(&m_dialogs);
    m_actions.SetTimerEventTrigger(&m_triggers.GetTimerEventTrigger());
    m_generator.SetInputSendTracker(&m_sent);
    // At the processor's preset 0.03 s per tick this gives 1.98, so one snapshot is required
    // instead of the 30 that its preset 1000 ms asks for. A later SetTickTimeDelta changes the
    // count: 0.05 s gives 3.
    m_processor.SetLatency(66);
    // Every server carries the money keeper; RemoveMoneyScoreKeeper follows a session that
    // removed it.
    m_scores.AppendScoreKeeperID(ScoreKeeperID::Money);
}

ZaroClient::~ZaroClient() = default;

void ZaroClient::SetupCommandFactories() {
    m_scheduler.SetIncomingCommandFactory(&m_incomingFactory);
    m_clock.SetLocalCommandFactory(&m_localFactory);
    m_incomingFactory.SetGameInstanceRequest(&m_instanceRequest);
}

void ZaroClient::LoadMap(std::istream& map) {
    const Zavediduver::Buffer bytes = ReadMapStream(map);
    Zavediduver::ByteReader in(bytes);
    // Has to come before the spawn point is passed on below, since that is taken from the map read
    // here.
    m_importer.ImportFromStream(in);
    // As the server does: until the first snapshot the units stand at the map's spawn.
    m_units.SetDefaultSteerablePosition(m_map.header.spawnPoint);
    m_logger.Log(Zavediduver::Logger::INFO, "Client map loaded");
}

void ZaroClient::Update(float seconds) {
    // Records are taken in before the executor runs, and the executor runs before playback, so a
    // snapshot received this frame can already be buffered when the processor looks for a pair.
    m_scheduler.Update();
    m_clock.Update(seconds);
    m_executor.Execute();
    m_instanceRequest.Update(seconds, m_pusher);
    m_processor.Update(seconds);
    m_exiter.Update(seconds);
    UpdateThirdParty(seconds);
}

void ZaroClient::AddClientID(uint32_t clientId) {
    // The unit has to exist first, because the simulator is given its address.
    m_units.Create(clientId);
    m_simulator.AddSteerableUnit(clientId, &m_units.GetUnit(clientId));
    m_inputs->Create(clientId);
    m_logger.Log(Zavediduver::Logger::INFO, "Client " + Zavediduver::ToString(clientId) + " added");
}

void ZaroClient::SetClientID(uint32_t clientId) {
    // The interpolator holds a reference to this field and follows by itself; the pusher, the
    // exiter and the local command factory have to be told.
    m_clientId = clientId;
    m_pusher.SetClientID(clientId);
    m_exiter.EnableClientMode(clientId);
    m_exiter.SetExitDelay(0.1f);
    m_units.Create(clientId);
    m_players.Create(clientId);
    m_localFactory.SetClientID(clientId);
    m_inputs->Create(clientId);
    m_logger.Log(Zavediduver::Logger::INFO,
                 "Local clientID set to " + Zavediduver::ToString(clientId));
}

void ZaroClient::SetTickTimeDelta(float seconds) {
    // All three need the same length: the interpolator turns a tick distance into a duration
    // (ticks 10 to 12 at 0.03 s last 0.06 s), the clock paces ticks by it, and the processor
    // derives its required count from it.
    m_interpolator.SetTickTimeDelta(seconds);
    m_clock.SetTickTimeDelta(seconds);
    m_processor.SetTickDelta(seconds);
    std::ostringstream text;
    text << "Client tick delta set to " << seconds;
    m_logger.Log(Zavediduver::Logger::INFO, text.str());
}

void ZaroClient::SetInputManager(InputManager* inputs) {
    m_inputs = inputs;
    m_generator.SetInputManager(inputs);
    m_incomingFactory.SetInputManager(inputs);
}

void ZaroClient::SetGameInstance(const GameInstance& instance) {
    // Assigned into the existing object, because the command factories were built with m_instance
    // itself.
    m_instance = instance;
    for (const PlayerInfo& player : m_instance.properties.players) {
        m_players.Create(player.clientId);
        // Overwrites the whole record of each listed player, character included; records of
        // players not listed stay as they are.
        m_players.GetPlayerInfo(player.clientId) = player;
    }
}

void ZaroClient::SetCharacter(const Character& character, uint32_t clientId) {
    // The player's record has to be there by now, as it is after SetClientID or SetGameInstance.
    m_players.GetPlayerInfo(clientId).character = character;
}

void ZaroClient::UpdateThirdParty(float seconds) {
    if (m_achievements != nullptr) {
        m_achievements->Update(seconds);
    }
}

void ZaroClient::RequestGameInstance() {
    // Takes the host id from the stored game instance, so that has to be set before the request is
    // made.
    ClientGameInstanceUpdateCommand request(m_clientId, m_instance.hostId, m_pusher);
    request.Execute();
    // Hands over what was sent, so that the request's update in each frame can repeat it.
    m_instanceRequest.Sent(request.GetSent());
}

} // namespace Zaro
