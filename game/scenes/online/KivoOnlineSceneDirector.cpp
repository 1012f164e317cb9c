/*
 * Connects the online code to the engine: posted work and keyed timers go to the engine's
 * scheduler, play scenes are built and shown through its director, and the menus are reached
 * through SceneRoad. A game starts with CreatePlayScene, which takes a holder with the client and
 * hands back a retained scene, and that scene then goes to ReplaceWithFade. Timers are registered
 * with this object as their target, so the destructor can drop them all in one call.
 */
#include "game/scenes/online/KivoOnlineSceneDirector.h"

#include "app/SceneRoad.h"
#include "app/ZUISettings.h"
#include "engine/base/EngineLog.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Transition.h"
#include "game/scenes/online/MultiplayerInGameScene.h"
#include "game/scenes/online/SessionedInGameSceneNode.h"

namespace {

// A cross-cast between two bases of the same object, so it has to be resolved at run time. It
// gives null for a null scene and for one that is not an engine scene.
Scena::Scene* SceneOf(OnlinePlayScene* scene) {
    return dynamic_cast<Scena::Scene*>(scene);
}

} // namespace

KivoOnlineSceneDirector::KivoOnlineSceneDirector() {
    g_onlineSceneDirector = this;
}

KivoOnlineSceneDirector::~KivoOnlineSceneDirector() {
    // The timers hold callbacks registered under this address, so they go before the object does.
    Scena::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    // If another director has installed itself since, the pointer is that one's and stays as it
    // is.
    if (g_onlineSceneDirector == this) {
        g_onlineSceneDirector = nullptr;
    }
}

void KivoOnlineSceneDirector::Post(std::function<void()> work) {
    Scena::Director::getInstance().getScheduler().runOnMainThread(std::move(work));
}

OnlinePlayScene*
KivoOnlineSceneDirector::CreatePlayScene(OnlinePlayScene::Kind kind, const std::string& mapFileName,
                                         std::unique_ptr<NetworkedZaroClient>& client) {
    MultiplayerInGameSceneBase* scene = nullptr;
    switch (kind) {
    case OnlinePlayScene::Kind::Multiplayer:
        scene = MultiplayerInGameScene::create(mapFileName, client);
        break;
    case OnlinePlayScene::Kind::Sessioned:
        scene = SessionedInGameSceneNode::create(mapFileName, client);
        break;
    }
    // Each scene class keeps its own failure text, so the kind decides whose text is logged.
    if (scene == nullptr) {
        const std::string& why = kind == OnlinePlayScene::Kind::Multiplayer
                                     ? MultiplayerInGameScene::LastFailure()
                                     : SessionedInGameSceneNode::LastFailure();
        Scena::logMessage(Scena::LogLevel::Warning, "No online play scene: " + why);
        return nullptr;
    }
    // The caller holds the one reference it is handed.
    scene->retain();
    return scene;
}

// Null while the running scene is something other than an online play scene, a menu for example.
OnlinePlayScene* KivoOnlineSceneDirector::GetRunningPlayScene() {
    return dynamic_cast<MultiplayerInGameSceneBase*>(
        Scena::Director::getInstance().getRunningScene());
}

void KivoOnlineSceneDirector::ReplaceWithFade(OnlinePlayScene* scene, float seconds) {
    Scena::Scene* engineScene = SceneOf(scene);
    if (engineScene == nullptr) {
        return;
    }
    Scena::Director::getInstance().replaceScene(
        Scena::TransitionFade::create(seconds, engineScene));
}

void KivoOnlineSceneDirector::ShowMultiplayerMenu() {
    if (Scena::Scene* running = Scena::Director::getInstance().getRunningScene()) {
        // The scene being left gets no more frame updates while the menu moves in.
        running->unscheduleUpdate();
    }
    // A lost game server: the menu comes down from the top.
    SceneRoad::Travel(SceneRoad::Destination::MultiplayerMenu,
                      {SceneHop::Kind::FromTop, MultiplayerInGameSceneBase::kReturnSeconds});
}

void KivoOnlineSceneDirector::ShowMainMenu() {
    SceneRoad::Travel(SceneRoad::Destination::MainMenu,
                      {SceneHop::Kind::FromTop, MultiplayerInGameSceneBase::kReturnSeconds});
}

void KivoOnlineSceneDirector::Schedule(const std::string& key, float interval,
                                       std::function<void()> callback) {
    // The timer is identified by the key together with this object, so Unschedule needs the same
    // key. The elapsed time that the scheduler passes is dropped.
    Scena::Director::getInstance().getScheduler().schedule(
        [callback = std::move(callback)](float) { callback(); }, this, interval, false, key);
}

void KivoOnlineSceneDirector::Unschedule(const std::string& key) {
    Scena::Director::getInstance().getScheduler().unschedule(key, this);
}

uint32_t KivoOnlineSceneDirector::GetGatewayIndex() const {
    return GlobalSettings.gatewayIndex;
}

uint32_t KivoOnlineSceneDirector::GetNetworkLatency() const {
    return GlobalSettings.GetAppliedNetworkLatency();
}
