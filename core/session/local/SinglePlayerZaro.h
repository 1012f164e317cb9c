#pragma once

#include "core/session/ZaroClientInterface.h"
#include "core/session/client/ZaroClient.h"
#include "core/session/input/InputManager.h"
#include "core/session/scores/ScoreKeeper.h"
#include "core/session/scores/ScoreKeeperID.h"
#include "core/session/server/ZaroServer.h"
#include "foundation/utilities/ClientDataQueue.h"

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace Zavediduver {
class Timer;
}

namespace Zaro {

class AchievementManager;
class MoneyScoreKeeper;

// The local single-player game: a game client and a game server in this process, the server
// on a thread of its own. The two sides talk only through queues of records, exactly as a
// networked client and a remote server would; once per frame the session moves what waits
// from one side to the other and wakes the server when it has work.
//
// Every operation runs on the owner's (main) thread; the server thread runs only the
// server's loop. Configure (keepers, collectables, map) before StartServer.
class SinglePlayerZaro : public ZaroClientInterface {
public:
    static constexpr std::size_t QueueCapacity = 512;
    static constexpr float TickSeconds = 0.03f;
    static constexpr uint32_t PlaybackLatencyMs = 10;

    SinglePlayerZaro();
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

    // Once per session; a second call throws std::runtime_error "server already started".
    void StartServer();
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

private:
    Zavediduver::ClientDataQueue m_clientOutgoing{QueueCapacity};
    Zavediduver::ClientDataQueue m_clientIncoming{QueueCapacity};
    Zavediduver::ClientDataQueue m_serverOutgoing{QueueCapacity};
    Zavediduver::ClientDataQueue m_serverIncoming{QueueCapacity};
    InputManager m_inputs;
    uint32_t m_clientId = 0;
    float m_tickSeconds = TickSeconds;
    ZaroClient m_client{m_clientIncoming, m_clientOutgoing};
    ZaroServer m_server{m_serverIncoming, m_serverOutgoing};
    std::thread m_serverThread;
    bool m_started = false;
    Zavediduver::ClientDataQueue m_serverInject{QueueCapacity};
    Zavediduver::ClientDataQueue m_clientInject{QueueCapacity};
};

} // namespace Zaro
