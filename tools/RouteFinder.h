#pragma once

#include "core/session/local/InputScript.h"
#include "core/session/scores/FinalLevelScore.h"
#include "foundation/utilities/Buffer.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Zaro {

// What a route earns on its floor, as the result file beside it says it:
// "won, deaths 0, time 4.53s, death count medal gold, time medal gold, coins 10".
struct RouteResult {
    bool won = false;
    uint32_t deaths = 0;
    // Milliseconds, as the timer keeper counts them.
    uint64_t time = 0;
    LevelScoreMedal deathMedal = LevelScoreMedal::None;
    LevelScoreMedal timeMedal = LevelScoreMedal::None;
    int32_t coins = 0;
    // On a map with a level mode, the levels passed.
    std::optional<uint32_t> levels;

    std::string Text() const;
    bool operator==(const RouteResult&) const = default;
};

// Plays the inputs on the map headless with the seed, on a fresh save, and rates the run by
// the story floor's medal times (floor 0's for a floor of another mode).
RouteResult PlayRoute(const Zavediduver::Buffer& map, const std::vector<ScriptedInput>& inputs,
                      std::optional<uint32_t> storyFloor, uint32_t seed);

// Searches the deterministic headless game for taps that walk the player from the spawn point
// over every lever, then every coin, to the exit pad without a death: the way runs over the
// floor's cells round walls, holes and closed doors; at each corner and before each run of
// traps (the cells a lethal roomba's path sweeps among them) the search tries waits, shortest
// first, replaying the game from its start for each and backing up to the stop before when no
// wait gets through. On a boss floor the player first fights the boss from the cells below its
// trap field, stepping onto the field at the moments that lead a bomb into an open trap door or
// an arm onto standing spikes, and setting the spawners off; then it walks to the exit the boss
// opened. Says what it tries on `log`. Returns no inputs when nothing was found within the
// search's budget.
std::vector<ScriptedInput> FindRoute(const Zavediduver::Buffer& map, uint32_t seed,
                                     std::ostream& log);

// Walks the lines corner to corner without a search: each tap when the player stands at the
// corner before. On a map with a level mode each line is a level's, walked once the level has
// started and the player stands at its start; the walk ends when the mode takes the player out
// or, endless, after `levels` levels. Returns no inputs when the player died on the way.
std::vector<ScriptedInput> FollowLines(const Zavediduver::Buffer& map,
                                       const std::vector<std::vector<GeometryLib::FPoint>>& lines,
                                       uint32_t levels, uint32_t seed, std::ostream& log);

// The input file of a route: the comment lines, then one tap a line.
std::string InputFileText(const std::vector<ScriptedInput>& inputs, const std::string& comment);

} // namespace Zaro
