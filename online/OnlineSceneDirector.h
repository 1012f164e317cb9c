#pragma once

#include "online/MainThreadPoster.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class NetworkedZaroClient;

// An online play scene as the connection helpers see it: the engine side's custom and
// quick-join scene (`MultiplayerInGameScene`) and its story-floor scene
// (`SessionedInGameSceneNode`). Engine scenes count their references; whoever is handed one
// by CreatePlayScene holds one. Main thread only.
class OnlinePlayScene {
public:
    enum class Kind : uint8_t { Multiplayer, Sessioned };

    virtual Kind GetKind() const = 0;
    // Leaves the game: for the menus, or for the session's menu on a story floor.
    virtual void ReturnToMenu() = 0;
    // Gives up one reference.
    virtual void Release() = 0;

protected:
    // The engine frees a scene when its last reference goes.
    ~OnlinePlayScene() = default;
};

// What the online helpers use of the engine, which nothing under online/ may include: its main
// thread (Post, from any thread), the director with its running scene, scene changes and
// scheduled callbacks, the online play scenes, and the two network settings. The engine side
// implements it and sets g_onlineSceneDirector at launch. Everything but Post runs on the main
// thread.
class OnlineSceneDirector : public ZaroLobby::MainThreadPoster {
public:
    // Creates the play scene of that kind for the map file. The scene takes the client over
    // from `client` (left as it is when creation fails) and its initialisation connects it to
    // the game server (ConnectToGameServer). Null when the scene could not be made.
    virtual OnlinePlayScene* CreatePlayScene(OnlinePlayScene::Kind kind,
                                             const std::string& mapFileName,
                                             std::unique_ptr<NetworkedZaroClient>& client) = 0;
    // The running scene when it is an online play scene, else null.
    virtual OnlinePlayScene* GetRunningPlayScene() = 0;
    // Replaces the running scene by this one through a fade of that many seconds; the
    // director takes a reference of its own.
    virtual void ReplaceWithFade(OnlinePlayScene* scene, float seconds) = 0;
    // Stops the running scene's updates and moves the multiplayer menu in from the top
    // (0.35 s).
    virtual void ShowMultiplayerMenu() = 0;
    // Moves the main menu in from the top (0.35 s).
    virtual void ShowMainMenu() = 0;
    // Calls `callback` every `interval` seconds under `key`, with the director as its target,
    // not paused, until unscheduled; scheduling a key again replaces its callback.
    virtual void Schedule(const std::string& key, float interval,
                          std::function<void()> callback) = 0;
    virtual void Unschedule(const std::string& key) = 0;
    // The "GATEWAY_INDEX" and "NETWORK_LATENCY" settings.
    virtual uint32_t GetGatewayIndex() const = 0;
    virtual uint32_t GetNetworkLatency() const = 0;
};

// Not owned; null until the engine side sets it. The helpers log and do nothing without it.
extern OnlineSceneDirector* g_onlineSceneDirector;

// From any thread: `work` runs on the main thread with the director. Without a director the
// `lost` line is logged instead.
void PostToSceneDirector(const char* lost, std::function<void(OnlineSceneDirector&)> work);
