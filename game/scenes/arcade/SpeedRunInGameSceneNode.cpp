/*
 * Chains the floors by building a new scene for each one and handing it the totals through
 * create(). SetupScoreKeepers seeds the death keeper and the timer with those totals, and
 * GoToWinScene reads the grown values back to start the next floor or show the result. The shared
 * music manager decides whether a floor needs another track, and m_stopMusic tells a departing
 * scene whether to silence its own.
 */
#include "game/scenes/arcade/SpeedRunInGameSceneNode.h"

#include "app/AudioEngineEx.h"
#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/scores/DeathScoreKeeper.h"
#include "core/session/scores/TimerScoreKeeper.h"
#include "core/view/music/SinglePlayerMusicManager.h"
#include "engine/base/EngineLog.h"
#include "game/scenes/arcade/ZUIArcadeScore.h"
#include "game/scenes/hud/InGameHUD.h"

namespace {

// An empty path for a floor past the table, which the level load then refuses.
std::string MapPathOf(uint32_t floor) {
    const auto& entries = Zaro::BestScoreEntries();
    return floor < entries.size() ? entries[floor].mapPath + ".map" : std::string();
}

} // namespace

SpeedRunInGameSceneNode* SpeedRunInGameSceneNode::create(unsigned long carriedTime,
                                                         unsigned int carriedDeaths,
                                                         unsigned int floor) {
    return CreateScene<SpeedRunInGameSceneNode>(carriedTime, carriedDeaths, floor);
}

SpeedRunInGameSceneNode::SpeedRunInGameSceneNode(unsigned long carriedTime,
                                                 unsigned int carriedDeaths, unsigned int floor)
    : ArcadeInGameSceneNode(MapPathOf(floor), "Speedrun"), m_carriedTime(carriedTime),
      m_floor(floor), m_carriedDeaths(carriedDeaths) {}

void SpeedRunInGameSceneNode::SetupMusic() {
    // When the track carries over, the method leaves early, so it sets no music id and leaves the
    // playing track alone.
    if (!Zaro::g_musicManager.ShouldNextLevelChangeMusic(m_floor)) {
        return;
    }
    Zaro::g_musicManager.SetActiveLevel(m_floor);
    const Zaro::MusicLevelRange music = Zaro::g_musicManager.GetMusicForLevel(m_floor);
    AudioEngineEx& audio = AudioEngineEx::Get();
    // The track still playing may have been started by an earlier floor's scene, whose id this
    // scene was not given, so everything is stopped.
    audio.StopAllMusic();
    if (!music.musicFile.empty()) {
        SetMusicId(audio.PlayMusicLoop(music.musicFile, music.volume, 1.0f));
    }
}

void SpeedRunInGameSceneNode::SetupScoreKeepers() {
    ArcadeInGameSceneNode::SetupScoreKeepers();
    GetHUD()->AddStaticTextByMenuButton(m_floor == 0 ? std::string("Lobby")
                                                     : "Floor " + std::to_string(m_floor));
    CreateDeathScoreKeeper();
    CreateTimerScoreKeeper();
    // The count starts from the earlier floors' deaths, so what GoToWinScene reads is the total: 4
    // carried and 2 here pass on 6.
    GetDeathKeeper()->SetDeathCount(0, m_carriedDeaths);
    // The server's timer has not started and reads 0: the start stamp is 0, and the timer
    // then reads the carried time plus this floor's.
    GetTimerKeeper()->SetStartTimeIfFirstUpdate();
    // This has to follow the stamp above: a stamp taken afterwards would already include the
    // carried time, and the difference would lose it. With 90,000 ms carried, 30,000 ms on this
    // floor reads as 120,000.
    GetLocalGame().GetServerTimer().SetStartTime(static_cast<unsigned long>(m_carriedTime));
}

void SpeedRunInGameSceneNode::GoToWinScene() {
    if (!EndRun()) {
        return;
    }
    const uint32_t lastFloor = static_cast<uint32_t>(Zaro::BestScoreEntries().size()) - 1;
    if (m_floor < lastFloor) {
        // The finish already contains the carried time, so it is handed on as it is, with nothing
        // added.
        const uint64_t finish = GetTimerKeeper()->GetTimerScoreData(0).finish;
        const uint32_t deaths = GetDeathKeeper()->GetDeathCount(0);
        // The next scene is built while this one is still in place; a null result falls through to
        // the stopped-run result below.
        if (SpeedRunInGameSceneNode* next =
                create(static_cast<unsigned long>(finish), deaths, m_floor + 1)) {
            // False means the next floor keeps the current track, so onExitTransitionDidStart must
            // not stop it.
            if (!Zaro::g_musicManager.ShouldNextLevelChangeMusic(m_floor + 1)) {
                m_stopMusic = false;
            }
            ReplaceWithFade(next, 0.5f);
            return;
        }
        // The run cannot go on: it ends here with the time run so far, which is no whole
        // run's time and stays off the leaderboard.
        ShowResult("Run stopped at floor " + std::to_string(m_floor + 1), Upload::Nothing);
        return;
    }
    ShowResult("Every floor run!", Upload::Score);
}

void SpeedRunInGameSceneNode::ShowResult(const std::string& title, Upload upload) {
    ZUISpeedrunScore* sheet = ZUISpeedrunScore::create(GetLocalGame().GetScore().timer);
    if (sheet == nullptr) {
        return;
    }
    // CalculateFinalScore returns this field, so it is set before the result menu is shown.
    m_finalScore = sheet->GetFinalScore();
    ShowArcadeResult(
        sheet, title, "", [this] { Restart(); }, upload);
}

void SpeedRunInGameSceneNode::Restart() {
    GetLocalGame().Stop();
    // A restart goes back to floor 0 with no time or deaths carried, whichever floor the run had
    // reached.
    ReplaceWithFade(create(0, 0, 0), 0.4f);
}

void SpeedRunInGameSceneNode::ShowPauseMenu() {
    PauseMenuChoices choices;
    choices.restart = false;
    choices.bottom = [this] { QPressed(); };
    choices.slideAwayFirst = false;
    ShowArcadePauseMenu(choices);
}

void SpeedRunInGameSceneNode::onExitTransitionDidStart() {
    Scene::onExitTransitionDidStart();
    GetLocalGame().Stop();
    // An id of -1 means there is no track to stop.
    if (m_stopMusic && GetMusicId() != -1) {
        AudioEngineEx::Get().StopMusic(GetMusicId());
    }
}
