#pragma once

#include "app/MultiplayerInGameSceneInterface.h"
#include "app/SceneRoad.h"
#include "game/scenes/ingame/InGameSceneNode.h"
#include "online/OnlineSceneDirector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>

class CharacterCustomizer;
class KivoMultiplayerInGameScene;
class ZUIMonitorMenu;
class NetworkedZaroClient;

// The base of the online play scenes: it owns the networked game client and the ways of
// leaving an online game. The orderly exit asks the server to let the player out and, when
// the game has not ended 2 s later, offers the way back to the menus in a popup; the manual
// exit pushes the request out before the scene goes; both send it once. Where a scene returns
// to is its own ReturnToMenu. Main thread only.
class MultiplayerInGameSceneBase : public InGameSceneNode,
                                   public MultiplayerInGameSceneInterface,
                                   public OnlinePlayScene {
public:
    static constexpr float kExitCheckSeconds = 2.0f;
    static constexpr int kManualExitUpdates = 6;
    static constexpr float kMenuSlideSeconds = 0.2f;
    static constexpr float kReturnSeconds = 0.35f;

    // The return of the online scenes: the road's destination moves in from the bottom in
    // 0.35 s.
    static constexpr SceneHop kReturnHop{SceneHop::Kind::FromBottom, kReturnSeconds};
    static constexpr const char* kConnectionErrorText =
        "Connection error,\ncontinue to wait or\npress any key to return to menu";

    // Takes the client out of the holder, which is left empty.
    MultiplayerInGameSceneBase(const std::string& mapFile,
                               std::unique_ptr<NetworkedZaroClient>& holder);
    // Sends the exit when it was never sent, with the client's callbacks and notifier cleared
    // first; the in-game scene goes before the client it points at.
    ~MultiplayerInGameSceneBase() override;

    // Sends the exit request at the client's next tick and, unless a check is pending already,
    // looks again after 2 s: a game that has not ended by then shows the connection-error
    // popup, one at a time.
    void ExitProcedure();
    // Nothing once the exit was requested; otherwise the game is over and the request goes out
    // through six client updates, 30 ms apart, before the scene and its client go.
    void ManualExit();
    // The application going to the background: the manual exit, then the whole return.
    void ManualExitWithReturnToMenu() override;
    void ReturnToMenu() override = 0;
    void Release() override { release(); }

    // Joins the game client's connect thread, then the manual exit.
    void onExitTransitionDidStart() override;

    NetworkedZaroClient* GetClient() const { return m_client.get(); }
    KivoMultiplayerInGameScene* GetOnlineScene() const;
    const std::string& GetMapFile() const { return m_mapFile; }
    bool IsGameOver() const { return m_gameOver; }
    bool IsExitRequested() const { return m_exitRequested; }
    bool IsConnectionErrorShown() const { return m_popupShown; }
    int32_t GetMusicId() const { return m_musicId; }

protected:
    // Engine-style creation of an online scene: allocation without throwing, construction
    // (which takes the client), initialisation, hand-over to the engine's reference counting.
    // When the initialisation fails the client goes back into the holder, the scene is
    // destroyed, the reason is kept in `failure`, and null is returned.
    template <typename OnlineScene>
    static OnlineScene* CreateOnline(const std::string& mapFile,
                                     std::unique_ptr<NetworkedZaroClient>& holder,
                                     std::string& failure) {
        auto* scene = new (std::nothrow) OnlineScene(mapFile, holder);
        if (scene == nullptr) {
            failure = mapFile + ": out of memory";
            return nullptr;
        }
        if (!scene->InitOrExplain(failure)) {
            scene->GiveClientBack(holder);
            scene->release();
            return nullptr;
        }
        failure.clear();
        scene->autorelease();
        return scene;
    }
    // Runs init, catching what it throws; false with the reason in `failure`.
    bool InitOrExplain(std::string& failure);
    // The client, its callbacks and notifier cleared, back into the holder.
    void GiveClientBack(std::unique_ptr<NetworkedZaroClient>& holder);

    // The first time: the game is over, the client disconnected and this scene's frames
    // stopped. Later calls do nothing.
    void LeaveGame();
    // The scene's music when asked and it has one, every effect, and the positional sounds.
    void StopSounds(bool stopMusic);

    // Stops the connection-error check for good: the server let the player out towards a
    // next floor, and the scene only waits for the swap.
    void SuppressExitCheck() { m_exitCheckSuppressed = true; }
    void ExitCheck();
    // The online scene's own initialisation steps after the exit callback: Init, the end of
    // game callback, the HUD's menu button, all on the in-game scene made over this node.
    KivoMultiplayerInGameScene* CreateOnlineScene();

    // The online pause menu, over a game that keeps running: resume, settings, the character
    // customizer, and the bottom button's action (with the home icon when asked).
    enum class HomeIcon : uint8_t { Keep, Home };
    void ShowOnlinePauseMenu(HomeIcon icon, std::function<void()> bottom);
    void ResumeFromPauseMenu();
    // The customizer shown in the pause menu hands its character to the own player once it
    // goes.
    void TakeCustomizedCharacter();
    void ShowCustomizer();
    // A monitor menu on this scene showing the content under a random title.
    ZUIMonitorMenu* CreateMonitor(Scena::Node* content);
    // From below the screen to the menus' resting place, and back before `then` and removal.
    void SlideIn(Scena::Node& menu);
    void SlideOut(Scena::Node& menu, std::function<void()> then);
    bool IsSpectating() const;
    // Follows the next player unless the camera follows another player already.
    void StartSpectating();

    std::unique_ptr<NetworkedZaroClient> m_client;
    std::string m_mapFile;
    int32_t m_musicId = -1;
    bool m_gameOver = false;
    bool m_exitRequested = false;

private:
    CharacterCustomizer* m_customizer = nullptr;
    bool m_checkPending = false;
    bool m_popupShown = false;
    bool m_exitCheckSuppressed = false;
};
