#pragma once

#include "foundation/utilities/Buffer.h"
#include "online/MainThreadPoster.h"
#include "online/NetworkedZaroClient.h"
#include "online/OnlineSceneDirector.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZaroLobby::Testing {

// An online play scene standing in for the engine's: it owns the client it took over, and its
// initialisation does what the online scenes' does: the map goes into the client, then the
// client is connected (ConnectToGameServer). Its frame updates the client.
class RecordingPlayScene final : public OnlinePlayScene {
public:
    Kind GetKind() const override { return kind; }
    void ReturnToMenu() override { ++returnsToMenu; }
    void Release() override { --references; }

    Kind kind = Kind::Multiplayer;
    std::string mapFileName;
    std::unique_ptr<NetworkedZaroClient> client;
    int references = 1;
    int returnsToMenu = 0;
};

// The engine side of the online helpers for tests, installed as g_onlineSceneDirector while it
// lives: a main-thread queue, the scenes it made, the running scene and scheduled callbacks.
// The test thread is the main thread and runs frames by hand.
class RecordingSceneDirector : public OnlineSceneDirector {
public:
    RecordingSceneDirector();
    // Destroys the scenes (and their clients), then uninstalls itself.
    ~RecordingSceneDirector() override;
    RecordingSceneDirector(const RecordingSceneDirector&) = delete;
    RecordingSceneDirector& operator=(const RecordingSceneDirector&) = delete;

    void Post(std::function<void()> work) override { m_mainThread.Post(std::move(work)); }
    OnlinePlayScene* CreatePlayScene(OnlinePlayScene::Kind kind, const std::string& mapFileName,
                                     std::unique_ptr<NetworkedZaroClient>& client) override;
    OnlinePlayScene* GetRunningPlayScene() override { return running; }
    void ReplaceWithFade(OnlinePlayScene* scene, float seconds) override;
    void ShowMultiplayerMenu() override;
    void ShowMainMenu() override { ++mainMenus; }
    void Schedule(const std::string& key, float interval, std::function<void()> callback) override;
    void Unschedule(const std::string& key) override { m_scheduled.erase(key); }
    uint32_t GetGatewayIndex() const override { return gatewayIndex; }
    uint32_t GetNetworkLatency() const override { return networkLatency; }

    // One frame in the engine's order: each scheduled callback whose interval has passed
    // (once at most), then the work posted before, then each scene's update of its client by
    // `seconds`.
    void Frame(float seconds = 1.0f / 60.0f);
    bool IsScheduled(const std::string& key) const { return m_scheduled.contains(key); }
    float ScheduledInterval(const std::string& key) const;
    std::size_t PendingPosts() const { return m_mainThread.Pending(); }
    // The scene that took this client over, or null.
    RecordingPlayScene* SceneOf(const NetworkedZaroClient* client) const;

    // Loaded into every client a scene takes over (nothing when empty).
    Zavediduver::Buffer mapBytes;
    // Whether a new scene connects its client, as the real ones do.
    bool connectOnCreate = true;
    // The next scene is not made.
    bool failNextScene = false;
    uint32_t gatewayIndex = 0;
    uint32_t networkLatency = 133;

    std::vector<std::unique_ptr<RecordingPlayScene>> scenes;
    OnlinePlayScene* running = nullptr;
    std::vector<float> fades;
    int multiplayerMenus = 0;
    int mainMenus = 0;

private:
    struct Scheduled {
        float interval;
        std::function<void()> callback;
        float waited = 0.0f;
    };

    MainThreadQueue m_mainThread;
    std::map<std::string, Scheduled> m_scheduled;
};

} // namespace ZaroLobby::Testing
