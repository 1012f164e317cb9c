/*
 * Carries an arcade run from set-up to its result. init builds the in-game scene on the local
 * game, lets the mode add its HUD and keepers, and only then starts the server. The end of the run
 * is posted to the main thread and reaches the mode through GoToWinScene; a mode calls EndRun
 * first and then ShowArcadeResult, which also uploads the score. Pausing takes the pause lock, and
 * ResumeFromPause gives it back.
 */
#include "game/scenes/arcade/ArcadeInGameSceneNode.h"

#include "app/AudioEngineEx.h"
#include "app/KivoCharacterSaver.h"
#include "app/KivoCollectableSaver.h"
#include "app/SceneRoad.h"
#include "app/services/Leaderboard.h"
#include "app/services/LeaderboardRecords.h"
#include "app/services/ServiceGlobals.h"
#include "core/session/scores/DeathScoreKeeper.h"
#include "core/session/scores/LimitedLivesSK.h"
#include "core/session/scores/TimeAttackScoreKeeper.h"
#include "core/session/scores/TimerScoreKeeper.h"
#include "core/units/SteerableUnitManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/EngineLog.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Transition.h"
#include "foundation/utilities/EasyRandom.h"
#include "frontend/medals/ZUIMedalResult.h"
#include "frontend/medals/ZUIMonitorMenu.h"
#include "game/characters/CharacterCustomizer.h"
#include "game/scenes/arcade/ZUIArcadeScore.h"
#include "game/scenes/hud/InGameHUD.h"
#include "game/scenes/ingame/KivoInGameScene.h"
#include "game/scenes/ingame/PauseMenuPlaces.h"
#include "game/scenes/nodes/KivoNodeMediator.h"
#include "ui/layout/RLM.h"

#include <memory>
#include <utility>

Zavediduver::SteppedClock* ArcadeInGameSceneNode::s_lockstep = nullptr;

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr Scena::Color4B kMonitorColour{92, 209, 168, 225};

void Log(const std::string& line) {
    Scena::logMessage(Scena::LogLevel::Info, "ArcadeInGameSceneNode: " + line);
}

// The cast gives both branches the common base type, which the conditional needs to yield a
// reference instead of failing to compile.
const Zavediduver::Clock& ClockOf(const Zavediduver::SteppedClock* lockstep) {
    return lockstep == nullptr
               ? static_cast<const Zavediduver::Clock&>(Zavediduver::SteadyClock::Instance())
               : *lockstep;
}

// The list must hold at least one title. With five titles the index is drawn between 0 and 4.
const std::string& RandomTitle() {
    const std::vector<std::string>& titles = ZUIMonitorMenu::RandomMessages;
    const int last = static_cast<int>(titles.size()) - 1;
    return titles[static_cast<size_t>(Zavediduver::EasyRandom::RandInt(0, last))];
}

} // namespace

// Has external linkage because the CreateScene template in the header calls it from the modes'
// files, where Log cannot be reached.
void LogArcadeFailure(const std::string& what) {
    Log("the run could not be set up: " + what);
}

// The static clock is copied here, so a later change of s_lockstep leaves this scene and its local
// game on the clock they started with.
ArcadeInGameSceneNode::ArcadeInGameSceneNode(std::string mapPath, std::string leaderboardName)
    : m_localGame(ClockOf(s_lockstep)), m_lockstep(s_lockstep), m_mapPath(std::move(mapPath)),
      m_leaderboardName(std::move(leaderboardName)) {}

ArcadeInGameSceneNode::~ArcadeInGameSceneNode() {
    // Work posted to the main thread finds the scene gone from here on.
    m_alive.reset();
    // The client must not call into this scene or its in-game scene while it winds down.
    m_localGame.SetExitCallback({});
    m_localGame.SetZaroGameNotifier(nullptr);
    m_localGame.Stop();
    // Done here rather than left to the base class, whose destructor runs after m_localGame has
    // already been destroyed.
    DestroyInGameScene();
}

// The cast is unchecked and relies on init having stored a KivoInGameScene.
KivoInGameScene* ArcadeInGameSceneNode::GetPlayScene() const {
    return static_cast<KivoInGameScene*>(GetInGameScene());
}

bool ArcadeInGameSceneNode::init() {
    if (!Scene::init()) {
        return false;
    }
    m_localGame.SetCollectableData(KivoCollectableSaver::GetCollectableData());
    AddEvents();
    SetRoot(std::make_unique<KivoNodeMediator>(this));
    m_localGame.RemoveMoneyScoreKeeper();
    SetInGameScene(std::make_unique<KivoInGameScene>(GetRoot(), this, &m_localGame, m_mapPath));
    // The run's end comes in the middle of the client's frame; the mode acts on it at the
    // frame's end.
    std::weak_ptr<const bool> alive = m_alive;
    GetPlayScene()->SetExitCallback([this, alive] {
        Scena::Director::getInstance().getScheduler().runOnMainThread([this, alive] {
            // The scene may be destroyed between posting and running. The weak pointer does not
            // keep it alive, so the check must come before anything touches `this`.
            if (alive.lock() != nullptr) {
                GoToWinScene();
            }
        });
    });
    GetPlayScene()->Init();
    // A virtual call, so the mode's keepers are added here. They take references to the server's
    // timer and units, and adding them before StartServer means the server thread is not yet
    // running while they are put in place.
    SetupScoreKeepers();
    m_localGame.StartServer();
    if (m_lockstep != nullptr) {
        m_localGame.WaitForServer();
    }
    SetupMusic();
    return true;
}

// In lockstep the wait comes before the step, so the server is done with the present moment before
// the clock moves on. Without a stepped clock nothing waits here.
void ArcadeInGameSceneNode::update(float seconds) {
    InGameSceneNode::update(seconds);
    if (m_lockstep != nullptr && m_localGame.IsServerStarted()) {
        m_localGame.WaitForServer();
        m_lockstep->Step();
    }
}

void ArcadeInGameSceneNode::SetupScoreKeepers() {
    m_hud = InGameHUD::create();
    m_hud->SetScoreInterpolation(&m_localGame.GetScore());
    // EscPressed is virtual, so the HUD's button does whatever the Escape key does in the mode.
    m_hud->SetMenuButtonCallback([this] { EscPressed(); });
    addChild(m_hud, kOverlayZOrder);
}

// Needs m_hud, so the base SetupScoreKeepers must have run. The raw pointer and the ID are taken
// before ownership moves away.
template <typename Keeper>
Keeper* ArcadeInGameSceneNode::AddKeeper(std::unique_ptr<Keeper> keeper) {
    Keeper* kept = keeper.get();
    m_hud->AddScoreKeeper(kept->GetID());
    // AddScoreKeeper takes its argument by reference, so the keeper is first converted into a
    // named pointer of the base type.
    std::unique_ptr<Zaro::ScoreKeeper> owned = std::move(keeper);
    m_localGame.AddScoreKeeper(owned);
    return kept;
}

void ArcadeInGameSceneNode::CreateDeathScoreKeeper() {
    auto keeper =
        std::make_unique<Zaro::DeathScoreKeeper>(m_localGame.GetServerSteerableUnitManager());
    keeper->Create(0);
    m_deathKeeper = AddKeeper(std::move(keeper));
}

// Unit 0 must already exist in the server's unit manager, since its address is handed to the
// keeper.
void ArcadeInGameSceneNode::CreateTimerScoreKeeper() {
    auto keeper = std::make_unique<Zaro::TimerScoreKeeper>(m_localGame.GetServerTimer());
    keeper->AddPlayer(0, &m_localGame.GetServerSteerableUnitManager().GetUnit(0));
    m_timerKeeper = AddKeeper(std::move(keeper));
}

void ArcadeInGameSceneNode::CreateLimitedLivesScoreKeeper() {
    auto keeper = std::make_unique<Zaro::LimitedLivesSK>();
    keeper->AddPlayer(0, &m_localGame.GetServerSteerableUnitManager().GetUnit(0));
    m_livesKeeper = AddKeeper(std::move(keeper));
}

void ArcadeInGameSceneNode::CreateTimeAttackScoreKeeper() {
    m_timeAttackKeeper =
        AddKeeper(std::make_unique<Zaro::TimeAttackScoreKeeper>(m_localGame.GetServerTimer()));
}

// The pause menu is stopped before the flag is tested, so a repeated call still closes it. If Q
// and the in-game scene's report both end the run, the first gets true and shows the result, and
// the second gets false.
bool ArcadeInGameSceneNode::EndRun() {
    StopPauseMenu();
    if (m_ended) {
        return false;
    }
    m_ended = true;
    m_localGame.Stop();
    return true;
}

// Without a leaderboard service it returns before CalculateFinalScore is called, which matters
// where that call can be used only once.
void ArcadeInGameSceneNode::SubmitFinalScore() {
    if (g_tpLeaderboard == nullptr) {
        return;
    }
    ThirdParty::LeaderboardUploadRequest upload;
    upload.leaderboardName = m_leaderboardName;
    upload.score = static_cast<int32_t>(CalculateFinalScore());
    ThirdParty::LeaderboardFindRequest find;
    find.leaderboardName = m_leaderboardName;
    find.rangeStart = -5;
    find.rangeEnd = 4;
    find.pageKind = 1;
    find.timeSpan = 0;
    g_tpLeaderboard->UploadScore(upload, find);
}

void ArcadeInGameSceneNode::onExitTransitionDidStart() {
    Scene::onExitTransitionDidStart();
    // -1 means that no music was set. Stopping as the exit transition starts keeps this track from
    // running on under the next scene.
    if (m_musicId != -1) {
        AudioEngineEx::Get().StopMusic(m_musicId);
    }
}

void ArcadeInGameSceneNode::EscPressed() {
    ReturnToArcadeMenu(From::Top);
}

void ArcadeInGameSceneNode::QPressed() {
    ReturnToArcadeMenu(From::Top);
}

// Static, so the result menu's button can call it without capturing the scene.
void ArcadeInGameSceneNode::ReturnToArcadeMenu(From from) {
    SceneRoad::Travel(
        SceneRoad::Destination::ArcadeMenu,
        {from == From::Top ? SceneHop::Kind::FromTop : SceneHop::Kind::FromBottom, 0.4f});
}

void ArcadeInGameSceneNode::ReplaceWithFade(Scena::Scene* next, float seconds) {
    if (next == nullptr) {
        return;
    }
    Scena::Director::getInstance().replaceScene(Scena::TransitionFade::create(seconds, next));
}

// `then` runs while the menu is still attached, and the menu removes itself last because the
// sequence is running on it.
void ArcadeInGameSceneNode::SlideAway(Scena::Node* menu, std::function<void()> then) {
    menu->runAction(Scena::Sequence::create(
        {Scena::MoveTo::create(kSlideSeconds, PauseMenuStart(*this)),
         Scena::CallFunc::create(std::move(then)), Scena::RemoveSelf::create()}));
}

// The lock keeps a second menu from opening over the first and, once EndRun has been called, keeps
// the pause menu from opening over the result.
void ArcadeInGameSceneNode::ShowArcadePauseMenu(const PauseMenuChoices& choices) {
    if (IsPauseLocked()) {
        return;
    }
    SetPauseLock(true);
    m_localGame.Pause();
    if (choices.pauseMusic) {
        AudioEngineEx::Get().PauseAllMusic();
    }
    ZUIMonitorMenu* menu = ZUIMonitorMenu::create();
    SetPauseMenu(menu);
    addChild(menu, kOverlayZOrder + 1);
    menu->setScale(RLM::GetStandardAssetScale());
    menu->InitWithCustomNode(Scena::Label::createWithTTF("PAUSED", "fonts/riffic.ttf", 250.0f),
                             RandomTitle());
    menu->SetMiddleButtonIcon("icon_settings.png");
    menu->SetLeftTopButtonIcon("icon_back.png", Scena::Vec2(0.0f, 0.0f));
    menu->SetMonitorBackgroundColor(kMonitorColour);
    menu->setPosition(PauseMenuStart(*this));
    menu->runAction(Scena::MoveTo::create(kSlideSeconds, PauseMenuRest()));

    menu->SetReturnSpaceCallback([] {});
    if (choices.restart) {
        menu->SetTopButtonCallback([this] { RPressed(); });
    } else {
        menu->RemoveTopButton();
    }
    // The settings panel comes with the front-end screens.
    menu->SetMiddleButtonCallback([] { Log("the settings panel is not built yet"); });
    // Copied because `choices` usually refers to a local of the caller, which is gone by the time
    // a button is pressed.
    const std::function<void()> bottom = choices.bottom;
    if (choices.slideAwayFirst) {
        menu->SetBottomButtonCallback([this, menu, bottom] { SlideAway(menu, bottom); });
    } else {
        menu->SetBottomButtonCallback(bottom);
    }
    // Remembered for the resume, so music is resumed only if this menu paused it.
    const bool resumeMusic = choices.pauseMusic;
    menu->SetLeftTopButtonCallback([this, menu, resumeMusic] {
        SlideAway(menu, [this, resumeMusic] { ResumeFromPause(resumeMusic); });
    });
    menu->SetLeftBottomButtonIcon("icon_credits.png");
    menu->SetLeftBottomButtonCallback([this, menu] {
        // The pointer is kept so that ResumeFromPause knows a character may have been edited.
        m_customizer = CharacterCustomizer::create(m_localGame.GetCollectableData());
        if (m_customizer != nullptr) {
            menu->SetCustomNode(m_customizer);
        }
    });
}

// Called from the slide's sequence, just before the menu removes itself, hence the pointer is
// dropped here. The game resumes last, after the edited character has been applied.
void ArcadeInGameSceneNode::ResumeFromPause(bool resumeMusic) {
    SetPauseLock(false);
    SetPauseMenu(nullptr);
    if (m_customizer != nullptr) {
        // The customizer edits the saved character in place.
        GetPlayScene()->SetCharacter(KivoCharacterSaver::MyCharacter);
        m_customizer = nullptr;
    }
    if (resumeMusic) {
        AudioEngineEx::Get().ResumeAllMusic();
    }
    m_localGame.Resume();
}

// A null sheet or menu ends the call before the upload, so a result that cannot be shown is not
// submitted either.
void ArcadeInGameSceneNode::ShowArcadeResult(ZUIArcadeScore* sheet, const std::string& title,
                                             const std::string& bottomIcon,
                                             std::function<void()> restart, Upload upload) {
    if (sheet == nullptr) {
        return;
    }
    ZUIMedalResult* menu = ZUIMedalResult::create();
    if (menu == nullptr) {
        return;
    }
    m_resultMenu = menu;
    // One layer above the pause menu, which may still be sliding away.
    addChild(menu, kOverlayZOrder + 2);
    menu->InitWithCustomNode(sheet, title);
    menu->RemoveMiddleButton();
    menu->setScale(RLM::GetStandardAssetScale());
    menu->SetOffScreen();
    // The text starts only after the slide has finished. The sheet pointer can be captured raw
    // because the sheet was given to the menu that runs this sequence.
    menu->runAction(Scena::Sequence::create(
        {menu->PlaySlideDown(), Scena::CallFunc::create([sheet] { sheet->PlayText(); })}));
    if (!bottomIcon.empty()) {
        menu->SetBottomButtonIcon(bottomIcon);
    }
    menu->SetReturnSpaceCallback([] {});
    menu->SetBottomButtonCallback([] { ReturnToArcadeMenu(From::Bottom); });
    menu->SetTopButtonCallback(std::move(restart));
    if (upload == Upload::Score) {
        SubmitFinalScore();
    }
}
