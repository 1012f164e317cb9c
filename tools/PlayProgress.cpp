/*
 * Keeps the play tool's progress in two files, one for the story progression and one for the
 * collectables. The constructor loads both, ReportBefore tells what they held, and RecordWin
 * merges a win and saves them again. The progression lives in the global g_lvManager, to which
 * m_progress refers, so changes made here are seen wherever that object is used. ReportBefore has
 * to run before RecordWin to show the earlier record.
 */
#include "tools/PlayProgress.h"

#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/progression/SinglePlayerDataFileProcessor.h"
#include "core/session/saves/SaveFolder.h"
#include "core/session/scores/MedalHelper.h"

#include <algorithm>

namespace Zaro {

PlayProgress::PlayProgress(const std::filesystem::path& folder)
    : m_file(folder / FileName), m_collectablesFile(folder / CollectableSaver::FileName),
      m_progress(g_lvManager) {
    SaveFolder::MakeWritable(folder, FileName);
    SinglePlayerDataFileProcessor::Load(m_progress, m_file);
    if (m_progress.StartNewGameUnlessLevelCount(static_cast<uint32_t>(g_bestScoreEntries.size()))) {
        m_newGame = true;
        // Saved at once, so that the new game does not wait for a first win to reach the file.
        SinglePlayerDataFileProcessor::Save(m_progress, m_file);
    }
    m_collectables.LoadFromFile(m_collectablesFile);
    m_collectables.SetLevel(Floor);
}

std::string PlayProgress::Record() const {
    const LevelStatus status = m_progress.GetLevelStatus(Floor);
    if (!status.IsBeaten()) {
        return "not beaten yet";
    }
    std::string record =
        "beaten, best deaths " + MedalHelper::GetDeathCountString(status.bestDeathCount);
    // A best time is kept only by wins with the timer challenge on, as in the game.
    if (status.bestTime != LevelStatus::NoTime) {
        record += ", best time " + MedalHelper::GetTimerString(status.bestTime);
    }
    return record;
}

void PlayProgress::ReportBefore(std::ostream& out) const {
    if (m_newGame) {
        out << m_file.string() << " held no story progression: a new game starts in its place"
            << std::endl;
    }
    out << "progress in " << m_file.string() << ": floor " << Floor << " " << Record() << std::endl;
}

bool PlayProgress::RecordWin(const ScoreInterpolationData& score, const CollectableData& collected,
                             std::ostream& out) {
    m_progress.SetLastPlayedLevel(Floor);
    m_progress.SetLevelStatusWithScoreInterpolationData(Floor, score);
    m_progress.UnlockNext();
    // Negative money counts as none; cast directly, -5 would become 4294967291 coins.
    m_progress.AddToTotalCoins(static_cast<uint32_t>(std::max(score.money, 0)));
    if (!SinglePlayerDataFileProcessor::Save(m_progress, m_file)) {
        out << "progress not saved: cannot write " << m_file.string() << std::endl;
        return false;
    }
    m_collectables.SetCollectableData(collected);
    // The progression file is already written by now, so a failure here still leaves the win
    // recorded there.
    if (!m_collectables.SaveToFile(m_collectablesFile, CollectableSaveData{Floor})) {
        out << "progress not saved: cannot write " << m_collectablesFile.string() << std::endl;
        return false;
    }
    // Record reads the merged status, so an earlier and better result is what gets shown.
    out << "progress saved: floor " << Floor << " " << Record() << "; floors 0 to "
        << m_progress.GetLastUnlockedLevel() << " unlocked, " << m_progress.GetTotalCoins()
        << " coins" << std::endl;
    return true;
}

} // namespace Zaro
