/*
 * Holds the story progression as one SinglePlayerData record plus two values derived from it: the
 * set of keepers that are on and the highest playable floor. SetLastUnlockedLevel brings the
 * locks, that floor and the stored progress into line, and UnlockNext moves them on by one floor
 * after a win. The keeper set decides which of the two progress fields is written, so it has to be
 * right before any unlock is applied. Loading therefore takes the record, rebuilds the set, then
 * recomputes the locks; saving writes a sized header followed by the record.
 */
#include "core/session/progression/LevelProgressionManager.h"

#include "core/session/progression/SinglePlayerDataHeader.h"
#include "core/session/saves/SaveFile.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Logger.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Zaro {

LevelProgressionManager g_lvManager;

namespace {

constexpr uint32_t LimitedLivesAtStart = 3;

[[noreturn]] void ThrowNoSuchLevel() {
    throw std::runtime_error("no such level");
}

} // namespace

LevelProgressionManager::LevelProgressionManager() = default;

// Changes only the count, the statuses and the current floor. The stored progress, coins and flags
// keep their values, so callers that want a new game follow it with Reset.
void LevelProgressionManager::SetTotalLevels(uint32_t n) {
    m_data.levelCount = n;
    m_data.levelStatuses.resize(n);
    InitializeDefaultLevelStatuses();
}

void LevelProgressionManager::InitializeDefaultLevelStatuses() {
    std::fill(m_data.levelStatuses.begin(), m_data.levelStatuses.end(), LevelStatus{});
    // With zero levels the list is empty, and front() on an empty vector is undefined.
    if (!m_data.levelStatuses.empty()) {
        m_data.levelStatuses.front().locked = false;
    }
    m_currentLastUnlockedLevel = 0;
}

void LevelProgressionManager::Reset() {
    InitializeDefaultLevelStatuses();
    m_data.lastUnlockedLevel = 0;
    m_data.lastPlayedLevel = 0;
    m_data.totalCoins = 0;
    // Zero, not the starting three: a run gets its lives from ResetLimitedLives.
    m_data.lives = 0;
    m_data.limitedLivesProgress = 0;
    m_data.modesUnlocked = false;
    m_data.limitedLivesOn = false;
    m_data.timeAttackOn = false;
    m_data.timerOn = false;
    m_data.limitedLivesRecord = SinglePlayerData::NoLimitedLivesRecord;
}

bool LevelProgressionManager::StartNewGameUnlessLevelCount(uint32_t levelCount) {
    // Both sizes are compared because a record can claim 20 floors while listing fewer statuses;
    // such a record is replaced as well.
    if (m_data.levelCount == levelCount && m_data.levelStatuses.size() == levelCount) {
        return false;
    }
    // Read before Reset, which clears the flag.
    const bool modes = AreModesUnlocked();
    SetTotalLevels(levelCount);
    Reset();
    // The zero test keeps levelCount - 1 from wrapping to the largest uint32_t, which
    // SetLastUnlockedLevel would reject by throwing. With 20 levels the call unlocks floors 0 to
    // 19.
    if (modes && levelCount != 0) {
        UnlockModes();
        SetLastUnlockedLevel(levelCount - 1);
    }
    return true;
}

LevelStatus LevelProgressionManager::GetLevelStatus(uint32_t level) const {
    if (level >= m_data.levelCount || level >= m_data.levelStatuses.size()) {
        ThrowNoSuchLevel();
    }
    return m_data.levelStatuses[level];
}

const std::vector<LevelStatus>& LevelProgressionManager::GetAllLevelStatuses() const {
    return m_data.levelStatuses;
}

LevelStatus& LevelProgressionManager::StatusAt(uint32_t level) {
    // A record taken over from memory may list fewer statuses than its count says.
    if (level >= m_data.levelCount || level >= m_data.levelStatuses.size()) {
        ThrowNoSuchLevel();
    }
    return m_data.levelStatuses[level];
}

void LevelProgressionManager::SetLastUnlockedLevel(uint32_t level) {
    // Called only for its range check. It comes before the loop so that a bad level throws while
    // the locks are still untouched.
    StatusAt(level);
    for (uint32_t i = 0; i < m_data.levelStatuses.size(); ++i) {
        // For level 2 of 5, floors 0, 1 and 2 open while 3 and 4 lock, including any that were
        // open before.
        m_data.levelStatuses[i].locked = i > level;
    }
    m_currentLastUnlockedLevel = level;
    StoreProgress(level);
}

// Goes by the keeper set, not by the stored flag. A caller that switches the run on or off must
// update the set first, or the floor lands in the other run's field.
void LevelProgressionManager::StoreProgress(uint32_t level) {
    if (IsLimitedLivesOn()) {
        m_data.limitedLivesProgress = level;
    } else {
        m_data.lastUnlockedLevel = level;
    }
}

void LevelProgressionManager::RefreshLastUnlockedLevel() {
    if (IsLimitedLivesOn()) {
        SetLastUnlockedLevel(m_data.limitedLivesProgress);
    }
}

void LevelProgressionManager::SaveLastUnlockToData() {
    StoreProgress(m_currentLastUnlockedLevel);
}

// The progress is stored even while the run is off; the locks then follow it once the keeper is
// turned on.
void LevelProgressionManager::SetLastLimitedLivesUnlockedLevel(uint32_t level) {
    m_data.limitedLivesProgress = level;
    if (IsLimitedLivesOn()) {
        SetLastUnlockedLevel(level);
    }
}

bool LevelProgressionManager::AreAllUnlocked() const {
    // Adding on the left avoids a wrap when there are no levels: 0 + 1 == 0 is simply false.
    return m_currentLastUnlockedLevel + 1 == m_data.levelCount;
}

void LevelProgressionManager::UnlockNext() {
    const uint32_t won = m_data.lastPlayedLevel;
    // Only a win on the highest playable floor advances. With floor 5 as the highest, winning
    // floor 3 again changes nothing.
    if (won != m_currentLastUnlockedLevel) {
        return;
    }
    // The last floor has no successor, so winning it earns the modes instead: with 20 levels,
    // floor 19 gives 19 + 1 == 20.
    if (won + 1 == m_data.levelCount) {
        m_data.modesUnlocked = true;
        if (IsLimitedLivesOn()) {
            m_data.limitedLivesRecord = m_data.lives;
        }
        return;
    }
    const uint32_t next = won + 1;
    if (next >= m_data.levelCount || next >= m_data.levelStatuses.size()) {
        return; // no floors at all
    }
    // Opening one lock is enough here, since the floors below are already open; the full pass of
    // SetLastUnlockedLevel isn't needed.
    m_currentLastUnlockedLevel = next;
    m_data.levelStatuses[next].locked = false;
    StoreProgress(next);
}

void LevelProgressionManager::SetLevelStatusWithScoreInterpolationData(
    uint32_t level, const ScoreInterpolationData& score) {
    LevelStatus& status = StatusAt(level);
    // The "no record" defaults are the largest values of their types, so min takes the first
    // result as it is: min(0xFFFFFFFF, 4) is 4. The death count is merged whichever keepers are
    // on, and this is what makes the floor count as beaten.
    status.bestDeathCount = std::min(status.bestDeathCount, score.deathCount);
    if (IsScoreKeeperOn(ScoreKeeperID::Timer)) {
        status.bestTime = std::min(status.bestTime, score.timer);
    }
    // The flag is only ever set here, so a later win without the keeper doesn't take the pass
    // away.
    if (IsScoreKeeperOn(ScoreKeeperID::TimeAttack)) {
        status.timeAttackPassed = true;
    }
}

void LevelProgressionManager::SetLastPlayedLevel(uint32_t level) {
    m_data.lastPlayedLevel = level;
}

bool LevelProgressionManager::AreModesUnlocked() const {
    return m_data.modesUnlocked;
}

void LevelProgressionManager::UnlockModes() {
    m_data.modesUnlocked = true;
}

void LevelProgressionManager::TurnOnScoreKeeper(ScoreKeeperID id) {
    // Inserted before the check at the end, which reads the set. The stored flags below mirror it
    // so the choice survives a save.
    m_scoreKeepers.insert(id);
    switch (id) {
    case ScoreKeeperID::LimitedLives:
        m_data.limitedLivesOn = true;
        break;
    case ScoreKeeperID::TimeAttack:
        m_data.timeAttackOn = true;
        break;
    case ScoreKeeperID::Timer:
        m_data.timerOn = true;
        break;
    // Other keepers have no stored flag; they stay on only until the set is next rebuilt from the
    // record.
    default:
        break;
    }
    // Turning any keeper on while the run is on re-applies the run's unlocks.
    if (IsLimitedLivesOn()) {
        SetLastUnlockedLevel(m_data.limitedLivesProgress);
    }
}

void LevelProgressionManager::TurnOffScoreKeeper(ScoreKeeperID id) {
    // Must come before the unlock below. Say normal progress is 7 and the run's is 2: with the
    // keeper already gone, StoreProgress writes 7 back to lastUnlockedLevel; with it still in the
    // set, 7 would overwrite the run's 2.
    m_scoreKeepers.erase(id);
    switch (id) {
    case ScoreKeeperID::Timer:
        m_data.timerOn = false;
        break;
    case ScoreKeeperID::TimeAttack:
        m_data.timeAttackOn = false;
        break;
    case ScoreKeeperID::LimitedLives:
        m_data.limitedLivesOn = false;
        SetLastUnlockedLevel(m_data.lastUnlockedLevel);
        break;
    default:
        break;
    }
}

bool LevelProgressionManager::IsScoreKeeperOn(ScoreKeeperID id) const {
    return m_scoreKeepers.count(id) != 0;
}

void LevelProgressionManager::RefreshScoreKeepers() {
    m_scoreKeepers.clear();
    if (m_data.timerOn) {
        m_scoreKeepers.insert(ScoreKeeperID::Timer);
    }
    if (m_data.limitedLivesOn) {
        m_scoreKeepers.insert(ScoreKeeperID::LimitedLives);
    }
    if (m_data.timeAttackOn) {
        m_scoreKeepers.insert(ScoreKeeperID::TimeAttack);
    }
}

std::vector<ScoreKeeperID> LevelProgressionManager::GetScoreKeepers() const {
    return {m_scoreKeepers.begin(), m_scoreKeepers.end()};
}

void LevelProgressionManager::ResetLimitedLives() {
    m_data.lastPlayedLevel = 0;
    m_data.lives = LimitedLivesAtStart;
    m_data.limitedLivesProgress = 0;
    // While the run is off the locks belong to normal progress, so only the stored run values are
    // reset.
    if (IsLimitedLivesOn()) {
        SetLastUnlockedLevel(0);
    }
}

void LevelProgressionManager::SetLives(uint32_t lives) {
    m_data.lives = lives;
}

uint32_t LevelProgressionManager::GetTotalCoins() const {
    return m_data.totalCoins;
}

void LevelProgressionManager::SetTotalCoins(uint32_t coins) {
    m_data.totalCoins = coins;
}

void LevelProgressionManager::AddToTotalCoins(uint32_t amount) {
    m_data.totalCoins += amount;
}

void LevelProgressionManager::WriteToStream(std::ostream& out) const {
    Zavediduver::BinaryStream stream;
    // The size given here is what the loader asks for after the header, so GetReadSize must equal
    // the bytes Serialize produces.
    SinglePlayerDataHeader(m_data.GetReadSize()).Serialize(stream);
    m_data.Serialize(stream);
    const Zavediduver::Buffer& bytes = stream.GetBuffer();
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void LevelProgressionManager::InitializeByStream(std::istream& in) {
    // A short file leaves the rest of the header zero, which no check below accepts.
    Zavediduver::Buffer headerBytes = SaveFile::ReadUpTo(in, SinglePlayerDataHeader::Size);
    // Pads a short read with zeros, so the reader below gets a full header's worth of bytes.
    headerBytes.resize(SinglePlayerDataHeader::Size);
    Zavediduver::ByteReader headerReader(headerBytes.data(), headerBytes.size());
    const SinglePlayerDataHeader header = SinglePlayerDataHeader::Deserialize(headerReader);

    std::string problem;
    // The version is not checked: files of every version share the one layout.
    if (header.magic != SinglePlayerDataHeader::Magic) {
        problem = "it is not a progression file";
    } else {
        try {
            const Zavediduver::Buffer recordBytes = SaveFile::ReadUpTo(in, header.recordSize);
            if (recordBytes.size() < header.recordSize) {
                problem = "it declares " + std::to_string(header.recordSize) +
                          " bytes of progression but holds " + std::to_string(recordBytes.size());
            } else {
                Zavediduver::ByteReader recordReader(recordBytes.data(), recordBytes.size());
                // The record is parsed completely before the manager changes. A throw from either
                // call, including "no such level" for progress beyond the count, ends in the
                // handler below and then in Reset.
                InitializeBySinglePlayerData(SinglePlayerData::Deserialize(recordReader));
                return;
            }
        } catch (const std::exception& error) {
            problem = error.what();
        }
    }
    Zavediduver::Logger().Log(Zavediduver::Logger::WARN, "singleplayer.bin cannot be read (" +
                                                             problem +
                                                             "), starting a new progression");
    // Reset keeps the level count held at this point; StartNewGameUnlessLevelCount can correct it
    // later.
    Reset();
}

void LevelProgressionManager::InitializeBySinglePlayerData(const SinglePlayerData& data) {
    m_data = data;
    // Has to precede the unlock: with a stale set, a loaded run's progress could be written into
    // lastUnlockedLevel.
    RefreshScoreKeepers();
    // Every floor's lock follows from the progress, whatever the record stored.
    SetLastUnlockedLevel(m_data.limitedLivesOn ? m_data.limitedLivesProgress
                                               : m_data.lastUnlockedLevel);
}

} // namespace Zaro
