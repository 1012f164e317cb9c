/*
 * Finds a floor's track with one ordered lookup, which relies on ranges that do not overlap. The
 * active floor counts only while the flag beside it is set, and a change of music is judged by
 * comparing the files of two lookups.
 */
#include "core/view/music/SinglePlayerMusicManager.h"

namespace Zaro {

// The manager is built from the table below it in this file, so the table exists first.
const std::vector<MusicLevelRange> g_musicRanges{
    {0, 0, "sound/music/lobby.mp3", 0.4f},
    {1, 23, "sound/music/phase1.mp3", 0.4f},
    {24, 24, "", 1.0f},
    {25, 48, "sound/music/phase2.mp3", 0.4f},
    {49, 49, "", 1.0f},
    {50, 73, "sound/music/phase3.mp3", 0.4f},
    {74, 75, "", 1.0f},
    {76, 98, "sound/music/phase4.mp3", 0.4f},
    {99, 100, "", 1.0f},
};

SinglePlayerMusicManager g_musicManager{g_musicRanges};

SinglePlayerMusicManager::SinglePlayerMusicManager(const std::vector<MusicLevelRange>& ranges) {
    for (const MusicLevelRange& range : ranges) {
        AddLevelRange(range);
    }
}

void SinglePlayerMusicManager::AddLevelRange(const MusicLevelRange& range) {
    m_ranges.emplace(range.firstLevel, range);
    if (range.lastLevel != range.firstLevel) {
        m_ranges.emplace(range.lastLevel, range);
    }
}

MusicLevelRange SinglePlayerMusicManager::GetMusicForLevel(uint32_t level) const {
    // Floor 10 finds key 23, the end of the range 1 to 23. A floor in a gap finds the start of a
    // later range, which the check on firstLevel rejects; a floor past the last key finds the end.
    const auto found = m_ranges.lower_bound(level);
    if (found == m_ranges.end() || level < found->second.firstLevel ||
        level > found->second.lastLevel) {
        return MusicLevelRange{0, 0, "", 1.0f};
    }
    return found->second;
}

void SinglePlayerMusicManager::SetActiveLevel(uint32_t level) {
    m_activeLevel = level;
    m_musicSet = true;
}

std::string SinglePlayerMusicManager::GetCurrentMusic() const {
    return m_musicSet ? GetMusicForLevel(m_activeLevel).musicFile : std::string();
}

// Two silent floors compare equal, so going from 74 to 75 is no change, while 73 to 74 is one.
bool SinglePlayerMusicManager::ShouldNextLevelChangeMusic(uint32_t level) const {
    if (!m_musicSet) {
        return true;
    }
    return GetMusicForLevel(level).musicFile != GetMusicForLevel(m_activeLevel).musicFile;
}

} // namespace Zaro
