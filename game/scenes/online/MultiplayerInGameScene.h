#pragma once

#include "game/scenes/online/MultiplayerInGameSceneBase.h"

#include <functional>
#include <memory>
#include <string>

class ZUIMonitorMenu;

// An online custom or quick-join game on screen: a catalogued map played on a remote game
// server. It builds the online in-game scene, connects the client, plays the map's music,
// offers a pause menu that does not stop the game, the "YOU WIN!" panel once the own player has
// made it through, spectating after it, and the return to the multiplayer menu. Main thread
// only.
class MultiplayerInGameScene : public MultiplayerInGameSceneBase {
public:
    // Takes the client out of the holder. Null when the scene cannot be set up; the reason is
    // logged and kept in LastFailure.
    static MultiplayerInGameScene* create(const std::string& mapFile,
                                          std::unique_ptr<NetworkedZaroClient>& holder);
    static const std::string& LastFailure() { return s_lastFailure; }
    // Replaces the running scene by the multiplayer menu, moving in from the bottom.
    static void ShowMultiplayerMenu();

    MultiplayerInGameScene(const std::string& mapFile,
                           std::unique_ptr<NetworkedZaroClient>& holder);
    ~MultiplayerInGameScene() override;
    using Scena::Scene::init;
    bool init() override;
    const char* getTypeName() const override { return "MultiplayerInGameScene"; }
    void onExitTransitionDidStart() override;

    Kind GetKind() const override { return Kind::Multiplayer; }
    void EscPressed() override;
    void QPressed() override { ExitProcedure(); }
    void ReturnToMenu() override;

    // The server confirmed this client's exit.
    void ExitConfirmed();
    // The own player has exited the level.
    void ShowWinPanel();
    void ShowPauseMenu();
    void PlayMusic();

    ZUIMonitorMenu* GetWinPanel() const { return m_winPanel; }
    bool IsWinPanelShown() const { return m_winPanelShown; }

private:
    static std::string s_lastFailure;

    bool m_winPanelShown = false;
    ZUIMonitorMenu* m_winPanel = nullptr;
};
