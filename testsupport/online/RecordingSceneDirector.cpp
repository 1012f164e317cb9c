/*
 * Stands in for the engine by keeping scenes, fades and scheduled callbacks in plain members that
 * a test can read. CreatePlayScene takes over a client, prepares it and keeps its scene in
 * `scenes`; ReplaceWithFade makes a scene the running one. Time passes only through Frame, which
 * drives the callbacks, the posted work and the clients in turn.
 */
#include "testsupport/online/RecordingSceneDirector.h"

#include "online/ConnectionHelpers.h"

#include <sstream>

namespace ZaroLobby::Testing {

RecordingSceneDirector::RecordingSceneDirector() {
    g_onlineSceneDirector = this;
}

// The scenes go while this director is still installed, so a client being destroyed can still
// reach it. The global is cleared only if it still points here, which leaves a director installed
// later in place.
RecordingSceneDirector::~RecordingSceneDirector() {
    running = nullptr;
    scenes.clear();
    // What is still posted may touch the scenes; it is dropped unrun.
    if (g_onlineSceneDirector == this) {
        g_onlineSceneDirector = nullptr;
    }
}

OnlinePlayScene*
RecordingSceneDirector::CreatePlayScene(OnlinePlayScene::Kind kind, const std::string& mapFileName,
                                        std::unique_ptr<NetworkedZaroClient>& client) {
    // Fails once, before the client is moved, so the caller still owns it.
    if (failNextScene) {
        failNextScene = false;
        return nullptr;
    }
    auto scene = std::make_unique<RecordingPlayScene>();
    scene->kind = kind;
    scene->mapFileName = mapFileName;
    scene->client = std::move(client);
    // The map has to be in the client before it connects below.
    if (scene->client != nullptr && !mapBytes.empty()) {
        std::istringstream map(std::string(mapBytes.begin(), mapBytes.end()));
        scene->client->LoadMap(map);
    }
    if (scene->client != nullptr && connectOnCreate) {
        ConnectToGameServer(scene->client.get());
    }
    scenes.push_back(std::move(scene));
    return scenes.back().get();
}

void RecordingSceneDirector::ReplaceWithFade(OnlinePlayScene* scene, float seconds) {
    running = scene;
    fades.push_back(seconds);
    // A scene starts with one reference, so its first replacement makes two. The count is only
    // recorded: Release lowers it but destroys nothing.
    if (auto* recorded = dynamic_cast<RecordingPlayScene*>(scene)) {
        ++recorded->references;
    }
}

void RecordingSceneDirector::ShowMultiplayerMenu() {
    ++multiplayerMenus;
    running = nullptr;
}

void RecordingSceneDirector::Schedule(const std::string& key, float interval,
                                      std::function<void()> callback) {
    // Scheduling a key again replaces its callback and starts its wait from zero.
    m_scheduled[key] = Scheduled{interval, std::move(callback)};
}

float RecordingSceneDirector::ScheduledInterval(const std::string& key) const {
    const auto found = m_scheduled.find(key);
    return found == m_scheduled.end() ? 0.0f : found->second.interval;
}

void RecordingSceneDirector::Frame(float seconds) {
    // Callbacks may schedule or unschedule, so the loop walks a copy of the keys and looks each
    // one up again. A key added by a callback first counts time in the next frame.
    std::vector<std::string> keys;
    for (const auto& [key, scheduled] : m_scheduled) {
        keys.push_back(key);
    }
    for (const std::string& key : keys) {
        const auto found = m_scheduled.find(key);
        if (found == m_scheduled.end()) {
            continue;
        }
        found->second.waited += seconds;
        if (found->second.waited >= found->second.interval) {
            // The wait restarts at zero and the excess is lost: with interval 1 and frames of 0.4,
            // the callback runs on the third frame at 1.2, and the next wait starts from 0, not
            // 0.2.
            found->second.waited = 0.0f;
            // A copy: the callback may unschedule itself.
            const std::function<void()> callback = found->second.callback;
            callback();
        }
    }
    m_mainThread.Pump();
    for (const std::unique_ptr<RecordingPlayScene>& scene : scenes) {
        if (scene->client != nullptr) {
            scene->client->Update(seconds);
        }
    }
}

RecordingPlayScene* RecordingSceneDirector::SceneOf(const NetworkedZaroClient* client) const {
    for (const std::unique_ptr<RecordingPlayScene>& scene : scenes) {
        if (scene->client.get() == client) {
            return scene.get();
        }
    }
    return nullptr;
}

} // namespace ZaroLobby::Testing
