/*
 * Runs an online game from connection to return: init builds the in-game scene, wires its
 * callbacks, connects the client and starts the music. When the own player gets out of the level
 * the win panel appears, from which the player can leave or go on as a spectator. Leaving goes
 * through ExitProcedure, which asks the server; its confirmation arrives in ExitConfirmed and
 * leads to ReturnToMenu. The flags m_gameOver and m_exitRequested, shared with the base class,
 * keep the leaving steps from running twice.
 */
#include "game/scenes/online/MultiplayerInGameScene.h"

#include "app/AudioEngineEx.h"
#include "app/KivoCollectableSaver.h"
#include "core/level/catalogue/MapHashDictionary.h"
#include "engine/base/EngineLog.h"
#include "engine/nodes/Label.h"
#include "frontend/medals/ZUIMonitorMenu.h"
#include "game/scenes/online/KivoMultiplayerInGameScene.h"
#include "online/ConnectionHelpers.h"
#include "online/NetworkedZaroClient.h"

#include <exception>

std::string MultiplayerInGameScene::s_lastFailure;

namespace {

constexpr const char* kFont = "fonts/riffic.ttf";

void Log(const std::string& line) {
    Scena::logMessage(Scena::LogLevel::Info, "MultiplayerInGameScene: " + line);
}

} // namespace

MultiplayerInGameScene*
MultiplayerInGameScene::create(const std::string& mapFile,
                               std::unique_ptr<NetworkedZaroClient>& holder) {
    return CreateOnline<MultiplayerInGameScene>(mapFile, holder, s_lastFailure);
}

MultiplayerInGameScene::MultiplayerInGameScene(const std::string& mapFile,
                                               std::unique_ptr<NetworkedZaroClient>& holder)
    : MultiplayerInGameSceneBase(mapFile, holder) {}

MultiplayerInGameScene::~MultiplayerInGameScene() = default;

bool MultiplayerInGameScene::init() {
    // The client is null when the holder passed to the constructor was empty.
    if (!Scene::init() || m_client == nullptr) {
        return false;
    }
    m_client->SetCollectableData(KivoCollectableSaver::GetCollectableData());
    AddEvents();
    KivoMultiplayerInGameScene* online = CreateOnlineScene();
    // The order matters: the callback present during Init becomes the notifier's kill callback,
    // and the one set after it is for the own player's way out of the level. Swapped, a confirmed
    // exit would open the win panel.
    online->SetExitCallback([this] { ExitConfirmed(); });
    online->Init();
    online->SetExitCallback([this] { ShowWinPanel(); });
    online->SetExitProcedure([this] { EscPressed(); });
    scheduleUpdate();
    ConnectToGameServer(m_client.get());
    PlayMusic();
    return true;
}

void MultiplayerInGameScene::PlayMusic() {
    try {
        const Zaro::MapHashDictionary catalogue;
        const std::string music = catalogue.GetMapMusic(catalogue.GetMapHashByMapName(m_mapFile));
        m_musicId = AudioEngineEx::Get().PlayMusicLoop(music, 0.4f, 1.0f);
    } catch (const std::exception& error) {
        // A map without catalogued music is no reason to fail: the game goes on without it and
        // m_musicId stays unset.
        Log(std::string("no music for this map: ") + error.what());
    }
}

void MultiplayerInGameScene::EscPressed() {
    // A spectator who has closed the win panel gets it back; in other cases the pause menu opens.
    if (!IsSpectating() || m_winPanelShown) {
        ShowPauseMenu();
    } else {
        ShowWinPanel();
    }
}

void MultiplayerInGameScene::ShowPauseMenu() {
    ShowOnlinePauseMenu(HomeIcon::Home, [this] { ExitProcedure(); });
}

void MultiplayerInGameScene::ShowWinPanel() {
    StopPauseMenu();
    if (m_winPanelShown) {
        return;
    }
    // Set before the panel is built and taken back if that fails, so a later call can try again.
    m_winPanelShown = true;
    Scena::Label* label = Scena::Label::createWithTTF("YOU WIN!", kFont, 250.0f);
    ZUIMonitorMenu* panel = CreateMonitor(label);
    if (panel == nullptr) {
        m_winPanelShown = false;
        return;
    }
    m_winPanel = panel;
    panel->RemoveMiddleButton();
    panel->RemoveTopButton();
    panel->SetBottomButtonCallback([this] { ExitProcedure(); });
    panel->SetLeftTopButtonIcon("icon_back.png", Scena::Vec2(0.0f, 0.0f));
    panel->SetLeftTopButtonCallback([this] {
        // A second press during the slide finds the pointer already cleared and does nothing.
        if (m_winPanel == nullptr) {
            return;
        }
        StartSpectating();
        ZUIMonitorMenu* leaving = m_winPanel;
        m_winPanel = nullptr;
        // The flag stays set until the slide has ended, so Esc in the meantime opens the pause
        // menu and not a second win panel.
        SlideOut(*leaving, [this] { m_winPanelShown = false; });
    });
    SlideIn(*panel);
}

void MultiplayerInGameScene::ExitConfirmed() {
    // During the updates of ManualExit the game is already marked as over, so a confirmation that
    // comes in then does not start a second way out.
    if (!m_gameOver) {
        ReturnToMenu();
    }
}

void MultiplayerInGameScene::ReturnToMenu() {
    // Tells a later ManualExit, from the transition or the destructor, that the exit has been
    // dealt with.
    m_exitRequested = true;
    if (m_gameOver) {
        return;
    }
    LeaveGame();
    ShowMultiplayerMenu();
}

void MultiplayerInGameScene::ShowMultiplayerMenu() {
    SceneRoad::Travel(SceneRoad::Destination::MultiplayerMenu, kReturnHop);
}

void MultiplayerInGameScene::onExitTransitionDidStart() {
    MultiplayerInGameSceneBase::onExitTransitionDidStart();
    StopSounds(true);
}
