#pragma once

#include "online/OnlineSceneDirector.h"

#include <cstdint>
#include <memory>
#include <string>

// The engine side of the online helpers: the main thread is the engine's (work posted from
// network threads runs in the next frame's main-thread step), the play scenes are the engine's
// online scenes, and the network settings are the game's. It installs itself as
// g_onlineSceneDirector while it lives. Everything but Post runs on the main thread.
class KivoOnlineSceneDirector final : public OnlineSceneDirector {
public:
    KivoOnlineSceneDirector();
    ~KivoOnlineSceneDirector() override;
    KivoOnlineSceneDirector(const KivoOnlineSceneDirector&) = delete;
    KivoOnlineSceneDirector& operator=(const KivoOnlineSceneDirector&) = delete;

    void Post(std::function<void()> work) override;
    OnlinePlayScene* CreatePlayScene(OnlinePlayScene::Kind kind, const std::string& mapFileName,
                                     std::unique_ptr<NetworkedZaroClient>& client) override;
    OnlinePlayScene* GetRunningPlayScene() override;
    void ReplaceWithFade(OnlinePlayScene* scene, float seconds) override;
    void ShowMultiplayerMenu() override;
    void ShowMainMenu() override;
    void Schedule(const std::string& key, float interval, std::function<void()> callback) override;
    void Unschedule(const std::string& key) override;
    uint32_t GetGatewayIndex() const override;
    uint32_t GetNetworkLatency() const override;
};
