#pragma once

#include "core/view/music/MusicLevelRange.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zaro {

// The track of each story floor, and whether moving to another floor changes it, so that a
// track keeps playing across the floors of its phase instead of restarting.
class SinglePlayerMusicManager {
public:
    SinglePlayerMusicManager() = default;
    explicit SinglePlayerMusicManager(const std::vector<MusicLevelRange>& ranges);

    // A floor already entered keeps its range.
    void AddLevelRange(const MusicLevelRange& range);
    // The range that holds the floor, or silence at volume 1 when none does.
    MusicLevelRange GetMusicForLevel(uint32_t level) const;
    void SetActiveLevel(uint32_t level);
    // The next floor then always counts as a change.
    void StopActiveLevel() { m_musicSet = false; }
    bool IsMusicSet() const { return m_musicSet; }
    // Empty while no floor is active.
    std::string GetCurrentMusic() const;
    // Compares the files only, not the volumes.
    bool ShouldNextLevelChangeMusic(uint32_t level) const;

private:
    bool m_musicSet = false;
    uint32_t m_activeLevel = 0;
    // Each range under its first and its last floor, so the lower bound of any floor inside a
    // range lands on that range.
    std::map<uint32_t, MusicLevelRange> m_ranges;
};

// The story's music table and the manager over it.
extern const std::vector<MusicLevelRange> g_musicRanges;
extern SinglePlayerMusicManager g_musicManager;

} // namespace Zaro
