#include "tools/PlayProgress.h"

#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/progression/SinglePlayerDataFileProcessor.h"
#include "core/session/scores/MedalHelper.h"

#include <algorithm>

namespace Zaro {

std::optional<std::filesystem::path> PlayProgress::DefaultFolder(const char* xdgDataHome,
                                                                 const char* home) {
    // A relative data home is to be ignored, as if unset.
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "velmora";
    }
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "velmora";
    }
    return std::nullopt;
}

PlayProgress::PlayProgress(const std::filesystem::path& folder)
    : m_file(folder / FileName), m_progress(g_lvManager) {
    std::filesystem::create_directories(folder);
    SinglePlayerDataFileProcessor::Load(m_progress, m_file);
    // A record of another floor count (or one reset over the floors this process had) is no
    // story progression: a new game over every story floor, keeping the modes once earned.
    const auto floors = static_cast<uint32_t>(g_bestScoreEntries.size());
    if (m_progress.GetSinglePlayerData().levelCount != floors) {
        const bool modes = m_progress.AreModesUnlocked();
        m_progress.SetTotalLevels(floors);
        m_progress.Reset();
        if (modes) {
            m_progress.UnlockModes();
            m_progress.SetLastUnlockedLevel(floors - 1);
        }
        SinglePlayerDataFileProcessor::Save(m_progress, m_file);
    }
}

std::string PlayProgress::Record() const {
    const LevelStatus status = m_progress.GetLevelStatus(Floor);
    if (!status.IsBeaten()) {
        return "not beaten yet";
    }
    return "beaten, best deaths " + MedalHelper::GetDeathCountString(status.bestDeathCount) +
           ", best time " + MedalHelper::GetTimerString(status.bestTime);
}

void PlayProgress::ReportBefore(std::ostream& out) const {
    out << "progress in " << m_file.string() << ": floor " << Floor << " " << Record() << std::endl;
}

bool PlayProgress::RecordWin(const ScoreInterpolationData& score, std::ostream& out) {
    m_progress.TurnOnScoreKeeper(ScoreKeeperID::Timer);
    m_progress.SetLastPlayedLevel(Floor);
    m_progress.SetLevelStatusWithScoreInterpolationData(Floor, score);
    m_progress.UnlockNext();
    m_progress.AddToTotalCoins(static_cast<uint32_t>(std::max(score.money, 0)));
    if (!SinglePlayerDataFileProcessor::Save(m_progress, m_file)) {
        out << "progress not saved: cannot write " << m_file.string() << std::endl;
        return false;
    }
    out << "progress saved: floor " << Floor << " " << Record() << "; floors 0 to "
        << m_progress.GetLastUnlockedLevel() << " unlocked, " << m_progress.GetTotalCoins()
        << " coins" << std::endl;
    return true;
}

} // namespace Zaro
