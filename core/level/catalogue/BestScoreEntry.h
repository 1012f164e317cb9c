#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Zaro {

// Medal targets of one story floor. Each threshold is the worst result that still earns the
// medal: gold, silver, bronze in that order.
struct BestScoreEntry {
    // Below the assets' "maps/" folder, without the ".map" extension.
    std::string mapPath;
    std::array<uint32_t, 3> deathThresholds;
    // Milliseconds.
    std::array<uint64_t, 3> timerThresholds;
    // Length of one time-attack countdown, milliseconds.
    uint64_t timeAttackLimit;
};

// The story floors 0 to 100 in floor order, built on first call.
const std::vector<BestScoreEntry>& BestScoreEntries();

// The same table under the name every reader uses; do not read it from another static
// initialiser (call BestScoreEntries() there).
extern const std::vector<BestScoreEntry>& g_bestScoreEntries;

} // namespace Zaro
