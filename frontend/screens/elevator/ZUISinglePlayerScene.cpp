/*
 * Readies the shared g_lvManager, builds the elevator panel on it and plays the music of the
 * screen. The order matters: the record is loaded and checked, then the active modes are noted,
 * then the panel is created. In a session those modes stay off from PrepLevelManager until the
 * destructor, apart from the moment of a save. The track ids taken on entering are used on
 * leaving, to choose what plays on.
 */
#include "frontend/screens/elevator/ZUISinglePlayerScene.h"

#include "app/AudioEngineEx.h"
#include "app/SceneHop.h"
#include "app/SinglePlayerDataKivoFileProcessor.h"
#include "app/StoryFloorSetup.h"
#include "app/ZUISettings.h"
#include "app/services/AccountSystem.h"
#include "app/services/ServiceGlobals.h"
#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "core/view/music/SinglePlayerMusicManager.h"
#include "engine/scenes/Scene.h"
#include "frontend/screens/elevator/ZUIElevatorPanel.h"
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"
#include "story/SPIntermission.h"
#include "ui/layout/RLM.h"

#include <new>

namespace {

constexpr Scena::Color4B kBackdrop{204, 222, 217, 255};
constexpr SceneHop kReturnHop{SceneHop::Kind::FromTop, 0.4f};

} // namespace

ZUISinglePlayerScene* ZUISinglePlayerScene::create(ZUIElevatorSideBar::Type type) {
    auto* scene = new (std::nothrow) ZUISinglePlayerScene(type);
    if (scene == nullptr) {
        return nullptr;
    }
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// The manager is global and outlives the scene, so the modes must be turned on again here. If init
// failed before PrepLevelManager ran, the list is empty and nothing happens.
ZUISinglePlayerScene::~ZUISinglePlayerScene() {
    if (m_type == ZUIElevatorSideBar::Type::Session) {
        for (const Zaro::ScoreKeeperID id : m_savedModes) {
            Zaro::g_lvManager.TurnOnScoreKeeper(id);
        }
    }
}

bool ZUISinglePlayerScene::init() {
    if (!Scene::init()) {
        return false;
    }
    // Copied once, so a setting changed later doesn't alter the choice of music in
    // onExitTransitionDidStart.
    m_playIntro = GlobalSettings.cutscenePlayIntro;
    scheduleUpdate();
    Zaro::g_musicManager.StopActiveLevel();
    CreateElevatorPanel();
    setCascadeOpacityEnabled(true);
    return true;
}

void ZUISinglePlayerScene::update(float dt) {
    if (g_tpAccountSystem != nullptr) {
        g_tpAccountSystem->Update(dt);
    }
}

void ZUISinglePlayerScene::InitializeLevelProgressionManager() {
    // A missing file reads as an empty record, which the check below makes a new game.
    SinglePlayerDataKivoFileProcessor::Load(Zaro::g_lvManager);
    // The catalogue's size is the level count a record must have to be kept; one with a different
    // count gives way to a new game.
    Zaro::g_lvManager.StartNewGameUnlessLevelCount(
        static_cast<uint32_t>(Zaro::g_bestScoreEntries.size()));
    // Saved in either case, so the file agrees with memory before the panel is built.
    SinglePlayerDataKivoFileProcessor::Save(Zaro::g_lvManager);
}

// Fills the list for both types, but only a session turns the modes off. The loop walks the
// scene's own copy, so turning a mode off cannot disturb the iteration.
void ZUISinglePlayerScene::PrepLevelManager() {
    m_savedModes = Zaro::g_lvManager.GetScoreKeepers();
    if (m_type == ZUIElevatorSideBar::Type::Session) {
        for (const Zaro::ScoreKeeperID id : m_savedModes) {
            Zaro::g_lvManager.TurnOffScoreKeeper(id);
        }
    }
}

// With two modes set aside, both are turned on, written as on and turned off again, so the manager
// ends as it began and the session goes on without them.
void ZUISinglePlayerScene::SaveWithSavedModes() const {
    const bool aside = m_type == ZUIElevatorSideBar::Type::Session;
    if (aside) {
        for (const Zaro::ScoreKeeperID id : m_savedModes) {
            Zaro::g_lvManager.TurnOnScoreKeeper(id);
        }
    }
    SinglePlayerDataKivoFileProcessor::Save(Zaro::g_lvManager);
    if (aside) {
        for (const Zaro::ScoreKeeperID id : m_savedModes) {
            Zaro::g_lvManager.TurnOffScoreKeeper(id);
        }
    }
}

void ZUISinglePlayerScene::CreateElevatorPanel() {
    // Must run first: PrepLevelManager and the panel both work on the record loaded here.
    InitializeLevelProgressionManager();
    const Scena::Size visible = RLM::GetScaledVisibleSize(1.0f);
    if (Scena::LayerColor* backdrop =
            Scena::LayerColor::create(kBackdrop, visible.width, visible.height)) {
        addChild(backdrop);
    }
    // Comes before the panel's creation, so a session's panel is built on a manager whose modes
    // are already off.
    PrepLevelManager();
    m_panel = ZUIElevatorPanel::create(Zaro::g_lvManager, m_type);
    if (m_panel == nullptr) {
        return;
    }
    m_panel->SetLoadLevelCallback([](int floor) {
        // The floor and the modes chosen on the elevator are the progression's from here on.
        if (floor >= 0) {
            StoryFloorSetup::Prepare(Zaro::g_lvManager, static_cast<uint32_t>(floor));
        }
        // LoadLevel returns something callable, and the second pair of parentheses is what runs
        // it.
        SPIntermission::GetInstance()->LoadLevel(floor)();
    });
    m_panel->SetIntermissionCallback([](int floor) {
        // The inner callback captures nothing of this scene, so it can still run once the scene is
        // gone.
        SPIntermission::GetInstance()->LoadIntemrissionCutscene(floor, [] {
            ReplaceRunningScene(
                ZUISinglePlayerScene::create(ZUIElevatorSideBar::Type::SinglePlayer), kReturnHop,
                "level select");
        })();
    });
    m_panel->SetIntermissionLevels(SPIntermission::GetInstance()->GetIntermissionLevels());
    m_panel->setScale(RLM::GetAssetScale());
    addChild(m_panel);
}

void ZUISinglePlayerScene::SwitchToMainMenu() {
    ReplaceRunningScene(ZUIMainMenuScene::create(ZUIMainMenuScene::Menu),
                        {SceneHop::Kind::FromBottom, 0.4f}, "main menu");
}

// Both tracks start together, the unfiltered one silent, so that raising its volume on leaving
// carries the music on from the same point. Whatever played before is stopped first.
void ZUISinglePlayerScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    AudioEngineEx& audio = AudioEngineEx::Get();
    audio.StopAllMusic();
    m_filteredMusicId = audio.PlayMusicLoop(kFilteredMusic, kMusicVolume, 1.0f);
    m_musicId = audio.PlayMusicLoop(kMusic, 0.0f, 1.0f);
}

void ZUISinglePlayerScene::onExitTransitionDidStart() {
    Scene::onExitTransitionDidStart();
    // The id still has its starting value when the entry never finished, and then there are no
    // tracks to hand over.
    if (m_filteredMusicId == -1) {
        return;
    }
    AudioEngineEx& audio = AudioEngineEx::Get();
    const uint32_t last = Zaro::g_lvManager.GetSinglePlayerData().lastPlayedLevel;
    // With last 0 and no intro, the unfiltered track rises to 0.4 and plays on past this screen.
    // With last 3 it is stopped; with last 0 and the intro it is stopped and the story music is
    // marked too.
    if (last != 0 || m_playIntro) {
        audio.StopEffect(m_musicId);
        if (last == 0) {
            // Marks the story music as chosen, so floor 0 after the opening starts its own.
            Zaro::g_musicManager.SetActiveLevel(static_cast<uint32_t>(-1));
        }
    } else {
        audio.SetMusicVolume(m_musicId, kMusicVolume);
    }
    audio.StopEffect(m_filteredMusicId);
}
