#pragma once

#include "core/session/progression/LevelStatus.h"
#include "core/session/progression/SinglePlayerData.h"
#include "core/session/scores/ScoreInterpolationData.h"
#include "core/session/scores/ScoreKeeperID.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <set>
#include <vector>

namespace Zaro {

// The player's way through the story: unlocked floors, the best record of every floor, the
// challenge modes and which of them are on, the limited-lives run, coins and the floor played
// last. Normal progress and limited-lives progress never mix: while keeper 3 is on, wins
// advance only the run's progress, and switching it on or off swaps which of the two decides
// the unlocked floors. Main thread only.
class LevelProgressionManager {
public:
    LevelProgressionManager();

    // Grows or shrinks the status list to n and resets every status.
    void SetTotalLevels(uint32_t n);
    // Every status back to its default with floor 0 unlocked; the current last unlocked
    // level becomes 0.
    void InitializeDefaultLevelStatuses();
    // A new game over the same level count; the keepers that are on stay.
    void Reset();
    // What the level select checks when it opens: a record that does not hold `levelCount`
    // floors (none read, a damaged file, another game's) becomes a new game over that many,
    // with the modes and every floor unlocked when the record had earned the modes. True
    // when it started a new game.
    bool StartNewGameUnlessLevelCount(uint32_t levelCount);

    // Both throw std::runtime_error "no such level" for a level not below the level count.
    LevelStatus GetLevelStatus(uint32_t level) const;
    const std::vector<LevelStatus>& GetAllLevelStatuses() const;

    // Unlocks floors 0 to level and locks every floor above; level becomes the progress of
    // the run that is on. Throws "no such level" and changes nothing when level is not below
    // the level count.
    void SetLastUnlockedLevel(uint32_t level);
    void RefreshLastUnlockedLevel();
    void SaveLastUnlockToData();
    void SetLastLimitedLivesUnlockedLevel(uint32_t level);
    uint32_t GetLastUnlockedLevel() const { return m_currentLastUnlockedLevel; }
    bool AreAllUnlocked() const;
    // After a won floor (the last played level); replaying an earlier floor unlocks nothing.
    void UnlockNext();
    // Merges a won floor's scores into its status. Throws "no such level" for a level
    // beyond the list.
    void SetLevelStatusWithScoreInterpolationData(uint32_t level,
                                                  const ScoreInterpolationData& score);
    void SetLastPlayedLevel(uint32_t level);

    bool AreModesUnlocked() const;
    void UnlockModes();

    void TurnOnScoreKeeper(ScoreKeeperID id);
    void TurnOffScoreKeeper(ScoreKeeperID id);
    bool IsScoreKeeperOn(ScoreKeeperID id) const;
    // Rebuilds the keepers that are on from the three stored flags.
    void RefreshScoreKeepers();
    // In id order.
    std::vector<ScoreKeeperID> GetScoreKeepers() const;

    // A new limited-lives run: 3 lives from floor 0.
    void ResetLimitedLives();
    void SetLives(uint32_t lives);
    uint32_t GetTotalCoins() const;
    void SetTotalCoins(uint32_t coins);
    void AddToTotalCoins(uint32_t amount);

    const SinglePlayerData& GetSinglePlayerData() const { return m_data; }

    // The whole of "singleplayer.bin", assembled first and written in one write.
    void WriteToStream(std::ostream& out) const;
    // Reads "singleplayer.bin". Never throws: a damaged or foreign file resets the
    // progression, and the reset is logged.
    void InitializeByStream(std::istream& in);
    // Takes over a record and recomputes the keepers and every floor's lock from it.
    // Throws "no such level" when the record's progress lies beyond its level count.
    void InitializeBySinglePlayerData(const SinglePlayerData& data);

private:
    bool IsLimitedLivesOn() const { return IsScoreKeeperOn(ScoreKeeperID::LimitedLives); }
    void StoreProgress(uint32_t level);
    LevelStatus& StatusAt(uint32_t level);

    // Ordered, so the keepers a floor is rated with come in the same order on every run.
    std::set<ScoreKeeperID> m_scoreKeepers;
    // The highest playable floor right now, of whichever run is on.
    uint32_t m_currentLastUnlockedLevel = 0;
    SinglePlayerData m_data;
};

// The process's one progression, for the whole program.
extern LevelProgressionManager g_lvManager;

} // namespace Zaro
