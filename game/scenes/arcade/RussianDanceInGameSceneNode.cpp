/*
 * Runs the dance from its music and life limit to its score sheet. Losing the last life fires the
 * game-over command, whose callback is posted to the main thread, waits out a short delay and then
 * ends the run. The pause menu's bottom choice ends it by the same method without the delay, so
 * both paths meet in QuitShowScore.
 */
#include "game/scenes/arcade/RussianDanceInGameSceneNode.h"

#include "app/AudioEngineEx.h"
#include "core/session/scores/LimitedLivesSK.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scenes/Director.h"
#include "game/scenes/arcade/ZUIArcadeScore.h"

void GameOverDanceCommand::Execute() {
    if (!m_callback) {
        return;
    }
    Scena::Director::getInstance().getScheduler().runOnMainThread(m_callback);
}

RussianDanceInGameSceneNode* RussianDanceInGameSceneNode::create() {
    return CreateScene<RussianDanceInGameSceneNode>();
}

RussianDanceInGameSceneNode::RussianDanceInGameSceneNode()
    : ArcadeInGameSceneNode("arcade/russian_dance.map", "Russian Dance") {}

RussianDanceInGameSceneNode::~RussianDanceInGameSceneNode() {
    // Members are destroyed only after this body, so m_gameOver still exists while the game stops.
    GetLocalGame().Stop();
}

void RussianDanceInGameSceneNode::SetupMusic() {
    SetMusicId(AudioEngineEx::Get().PlayMusic("sound/music/russian_dance.mp3", 0.4f, 1.0f));
}

void RussianDanceInGameSceneNode::SetupScoreKeepers() {
    ArcadeInGameSceneNode::SetupScoreKeepers();
    CreateDeathScoreKeeper();
    CreateLimitedLivesScoreKeeper();
    CreateTimerScoreKeeper();
    GetLivesKeeper()->SetLives(0, 3);
    // The callback runs on the main thread, where the scene may be gone by then.
    std::weak_ptr<const bool> alive = Liveness();
    m_gameOver = std::make_unique<GameOverDanceCommand>([this, alive] {
        if (alive.lock() != nullptr) {
            GoToWinScene();
        }
    });
    // The keeper gets a plain pointer; ownership stays with m_gameOver.
    GetLivesKeeper()->SetGameOverCommand(m_gameOver.get());
}

void RussianDanceInGameSceneNode::GoToWinScene() {
    runAction(Scena::Sequence::create(
        {Scena::DelayTime::create(1.5f), Scena::CallFunc::create([this] { QuitShowScore(); })}));
}

void RussianDanceInGameSceneNode::QuitShowScore() {
    // The delayed game over and the pause menu can both arrive here; when EndRun returns false no
    // sheet is made and m_finalScore keeps its value.
    if (!EndRun()) {
        return;
    }
    // Quitting at 65,000 ms with 2 lives left scores 67,000.
    const Zaro::ScoreInterpolationData& score = GetLocalGame().GetScore();
    ZUIRussianDanceScore* sheet = ZUIRussianDanceScore::create(score.timer, score.lives);
    if (sheet == nullptr) {
        return;
    }
    // Stored before the result menu goes up, because CalculateFinalScore returns this field.
    m_finalScore = sheet->GetFinalScore();
    ShowArcadeResult(sheet, "Let's dance again!", "", [this] { RPressed(); });
}

void RussianDanceInGameSceneNode::ShowPauseMenu() {
    PauseMenuChoices choices;
    choices.pauseMusic = true;
    choices.bottom = [this] { QuitShowScore(); };
    ShowArcadePauseMenu(choices);
}

void RussianDanceInGameSceneNode::RPressed() {
    GetLocalGame().Stop();
    ReplaceWithFade(create(), 0.4f);
}
