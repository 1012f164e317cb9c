#include "tools/PlayProgress.h"

#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/progression/SinglePlayerDataFileProcessor.h"
#include "core/session/saves/SaveFile.h"
#include "core/session/scores/MedalHelper.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace Zaro {

namespace {

// Creates and removes the temporary file that a save of `file` writes first, so the check
// leaves nothing behind that a save would not.
void CheckWritable(const std::filesystem::path& file) {
    const std::filesystem::path probe = SaveFile::TemporaryPath(file);
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot write in it");
    }
    ::close(fd);
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
}

} // namespace

PlayProgress::PlayProgress(const std::filesystem::path& folder)
    : m_file(folder / FileName), m_collectablesFile(folder / CollectableSaver::FileName),
      m_progress(g_lvManager) {
    std::filesystem::create_directories(folder);
    CheckWritable(m_file);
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
    m_collectables.LoadFromFile(m_collectablesFile);
    m_collectables.SetLevel(Floor);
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

bool PlayProgress::RecordWin(const ScoreInterpolationData& score, const CollectableData& collected,
                             std::ostream& out) {
    m_progress.TurnOnScoreKeeper(ScoreKeeperID::Timer);
    m_progress.SetLastPlayedLevel(Floor);
    m_progress.SetLevelStatusWithScoreInterpolationData(Floor, score);
    m_progress.UnlockNext();
    m_progress.AddToTotalCoins(static_cast<uint32_t>(std::max(score.money, 0)));
    if (!SinglePlayerDataFileProcessor::Save(m_progress, m_file)) {
        out << "progress not saved: cannot write " << m_file.string() << std::endl;
        return false;
    }
    m_collectables.SetCollectableData(collected);
    if (!m_collectables.SaveToFile(m_collectablesFile, CollectableSaveData{Floor})) {
        out << "progress not saved: cannot write " << m_collectablesFile.string() << std::endl;
        return false;
    }
    out << "progress saved: floor " << Floor << " " << Record() << "; floors 0 to "
        << m_progress.GetLastUnlockedLevel() << " unlocked, " << m_progress.GetTotalCoins()
        << " coins" << std::endl;
    return true;
}

} // namespace Zaro
