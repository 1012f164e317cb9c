/*
 * Fills in the Ascendo mode on top of the arcade scene. Q, the pause menu's bottom button and the
 * in-game scene's report all lead to QuitShowScore, which ends the run, stores the sheet's score
 * and shows the result; the upload then fetches that score through CalculateFinalScore.
 */
#include "game/scenes/arcade/AscendoInGameSceneNode.h"

#include "app/AudioEngineEx.h"
#include "game/scenes/arcade/ZUIArcadeScore.h"
#include "game/scenes/online/AscendoModeHUD.h"

#include <utility>

AscendoInGameSceneNode* AscendoInGameSceneNode::create(const std::string& mapPath,
                                                       const std::string& leaderboardName) {
    return CreateScene<AscendoInGameSceneNode>(mapPath, leaderboardName);
}

AscendoInGameSceneNode::AscendoInGameSceneNode(std::string mapPath, std::string leaderboardName)
    : ArcadeInGameSceneNode(std::move(mapPath), std::move(leaderboardName)) {}

void AscendoInGameSceneNode::SetupMusic() {
    SetMusicId(AudioEngineEx::Get().PlayMusicChainLastLoop(
        {"sound/music/race_intro.mp3", "sound/music/race.mp3"}, 0.4f, 1.0f));
}

void AscendoInGameSceneNode::SetupScoreKeepers() {
    ArcadeInGameSceneNode::SetupScoreKeepers();
    CreateDeathScoreKeeper();
    CreateTimerScoreKeeper();
}

void AscendoInGameSceneNode::ShowPauseMenu() {
    // The defaults stay for the rest: a restart button, music that plays on, and a menu that
    // slides away before the run is ended.
    PauseMenuChoices choices;
    choices.bottom = [this] { QuitShowScore(); };
    ShowArcadePauseMenu(choices);
}

void AscendoInGameSceneNode::QuitShowScore() {
    if (!EndRun()) {
        return;
    }
    const Zaro::ScoreInterpolationData& score = GetLocalGame().GetScore();
    // A map without a level mode has no HUD to count its levels: none were passed.
    const uint32_t levels = g_ascendoModeHUD != nullptr ? g_ascendoModeHUD->GetLevelCount() : 0;
    ZUIAscendoScore* sheet = ZUIAscendoScore::create(levels, score.deathCount, score.timer);
    if (sheet == nullptr) {
        return;
    }
    // Must be stored before ShowArcadeResult, which uploads and so reads it through
    // CalculateFinalScore.
    m_finalScore = sheet->GetFinalScore();
    ShowArcadeResult(sheet, "Ascendo!", "icon_home.png", [this] { RPressed(); });
}

uint32_t AscendoInGameSceneNode::CalculateFinalScore() {
    if (g_ascendoModeHUD == nullptr) {
        return 0;
    }
    // Clearing the global makes a second call return 0.
    g_ascendoModeHUD = nullptr;
    return m_finalScore;
}

void AscendoInGameSceneNode::RPressed() {
    // The old local game stops before create starts the server of the new one.
    GetLocalGame().Stop();
    ReplaceWithFade(create(GetMapPath(), GetLeaderboardName()), 0.4f);
}
