#pragma once

#include "core/session/ZaroClientInterface.h"
#include "core/session/client/ZaroClient.h"
#include "core/session/input/InputManager.h"
#include "core/session/scores/ScoreKeeper.h"
#include "core/session/scores/ScoreKeeperID.h"
#include "core/session/server/ZaroServer.h"
#include "foundation/utilities/ClientDataQueue.h"
#include "foundation/utilities/Timer.h"

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace Zaro {

class AchievementManager;
class MoneyScoreKeeper;

// The local single-player game: a game client and a game server in this process, the server
// on a thread of its own. The two sides talk only through queues of records, exactly as a
// networked client and a remote server would; once per frame the session moves what waits
// from one side to the other and wakes the server when it has work.
//
// Every operation runs on the owner's (main) thread; the server thread runs only the
// server's loop. Configure (keepers, collectables, map, seed) before StartServer.
//
// Time: whatever reads it on the server's side (the game clock, its passes, the keepers tied
// to it) reads the one clock the session is given, the steady clock unless told otherwise;
// the client's side reads none and goes by the frame times Update is given.
// A headless game plays in lockstep on a stepped clock: StartServer, WaitForServer, then per
// frame Update, WaitForServer and the clock's step, so the same map, inputs and seed give the
// same game whatever the threads' timing.
class SinglePlayerZaro : public ZaroClientInterface {
public:
    static constexpr std::size_t QueueCapacity = 512;
    static constexpr float TickSeconds = 0.03f;
    static constexpr uint32_t PlaybackLatencyMs = 10;

    SinglePlayerZaro() : SinglePlayerZaro(Zavediduver::SteadyClock::Instance()) {}
    // The clock is not owned and must outlive the session.
    explicit SinglePlayerZaro(const Zavediduver::Clock& clock);
    // Stops the server when its thread exists and joins the thread.
    ~SinglePlayerZaro() override;
    SinglePlayerZaro(const SinglePlayerZaro&) = delete;
    SinglePlayerZaro& operator=(const SinglePlayerZaro&) = delete;

    // The client reads the whole stream, then the server reads it again from the start.
    void LoadMap(std::istream& map) override;
    // Nothing while not started: the client's frame, then the record moves and the wake.
    void Update(float seconds) override;
    void SetNextUpdateRequestID(CommandID id) override { m_client.SetNextUpdateRequestID(id); }
    void AddClientID(uint32_t clientId) override { m_client.AddClientID(clientId); }
    uint32_t GetClientID() const override { return m_clientId; }
    void SetExitCallback(const std::function<void()>& callback) override {
        m_client.SetExitCallback(callback);
    }
    void SetZaroGameNotifier(ZaroGameNotifier* notifier) override {
        m_client.SetZaroGameNotifier(notifier);
    }
    void SetCollectableData(const CollectableData& data) override;
    InputManager* GetInputManager() override { return &m_inputs; }
    GameInstance& GetGameInstance() override { return m_client.GetGameInstance(); }
    SteerableUnitManager& GetSteerableUnitManager() override {
        return m_client.GetSteerableUnitManager();
    }
    TrapManager& GetTrapManager() override { return m_client.GetTrapManager(); }
    MapComponents& GetMapComponents() override { return m_client.GetMapComponents(); }
    InteractiveMapComponents& GetInteractiveMapComponents() override {
        return m_client.GetInteractiveMapComponents();
    }
    DialogTracker& GetDialogTracker() override { return m_client.GetDialogTracker(); }
    NumberedElementManager& GetNumberedElementManager() override {
        return m_client.GetNumberedElementManager();
    }
    TrapSpawner& GetTrapSpawner() override { return m_client.GetTrapSpawner(); }
    // The server's: the scenes build the server-side kill commands of their keepers with it.
    CheckpointManager& GetCheckpointManager() override { return m_server.GetCheckpointManager(); }
    PlayerInfoManager& GetPlayerInfoManager() override { return m_client.GetPlayerInfoManager(); }
    ScoreInterpolator& GetScoreInterpolator() override { return m_client.GetScoreInterpolator(); }
    CollectableData& GetCollectableData() override { return m_client.GetCollectableData(); }

    // Every random draw of the server's world during play follows it; without one the server
    // seeds itself from the random device.
    void SetSeed(uint32_t seed) { m_server.SetSeed(seed); }
    // Once per session; a second call throws std::runtime_error "server already started".
    void StartServer();
    // Lockstep, while started: returns once the server has run everything the frame sent it
    // and the step it allows, and has nothing due at the clock's present time; its answers are
    // then moved on to the client, which executes them at its next frame. The server stays put
    // until the next call, so the clock may be advanced before it.
    void WaitForServer();
    bool IsServerStarted() const { return m_started; }
    // Update does nothing until Resume; the server's game clock stands still meanwhile.
    void Pause();
    void Resume();
    // Returns once the server's loop has ended; the destructor joins the thread.
    void Stop();

    // Server objects: for building keepers and commands before StartServer, which then run
    // on the server thread.
    Zavediduver::Timer& GetServerTimer() { return m_server.GetTimer(); }
    SteerableUnitManager& GetServerSteerableUnitManager() {
        return m_server.GetSteerableUnitManager();
    }
    MoneyScoreKeeper& GetServerMoneyScoreKeeper() { return m_server.GetMoneyScoreKeeper(); }

    // The client expects the keeper's scores; the server takes the keeper.
    void AddScoreKeeper(std::unique_ptr<ScoreKeeper>& keeper);
    void AddScoreKeeperID(ScoreKeeperID id) { m_client.AddScoreKeeperID(id); }
    void RemoveMoneyScoreKeeper();
    // Ascending.
    std::vector<ScoreKeeperID> GetScoreKeepersIDs();
    ScoreInterpolationData& GetScore() { return m_client.GetSelfScore(); }
    void SetAchievemetManager(AchievementManager* achievements) {
        m_client.SetAchievementManager(achievements);
    }

    // False when the inject queue is full.
    bool InjectServerMessage(const Zavediduver::ClientData& message);
    bool InjectClientMessage(const Zavediduver::ClientData& message);
    // The record moves and the wake of Update, without the client's frame.
    void ProcessCommandData();

    ZaroClient& GetClient() { return m_client; }
    // The server's world belongs to its thread: read it only once Stop has returned.
    ZaroServer& GetServer() { return m_server; }

private:
    Zavediduver::ClientDataQueue m_clientOutgoing{QueueCapacity};
    Zavediduver::ClientDataQueue m_clientIncoming{QueueCapacity};
    Zavediduver::ClientDataQueue m_serverOutgoing{QueueCapacity};
    Zavediduver::ClientDataQueue m_serverIncoming{QueueCapacity};
    InputManager m_inputs;
    uint32_t m_clientId = 0;
    float m_tickSeconds = TickSeconds;
    ZaroClient m_client{m_clientIncoming, m_clientOutgoing};
    ZaroServer m_server;
    std::thread m_serverThread;
    bool m_started = false;
    Zavediduver::ClientDataQueue m_serverInject{QueueCapacity};
    Zavediduver::ClientDataQueue m_clientInject{QueueCapacity};
};

} // namespace Zaro
