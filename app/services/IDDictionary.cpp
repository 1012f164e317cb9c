/*
 * Builds the two fixed tables that translate between the service's id strings and the names the
 * game uses, one for achievements and one for leaderboards. Each table is a static inside its
 * function, made by Build on the first call and not changed afterwards. The global references are
 * bound by calling those functions, so they name the same objects and not copies.
 */
#include "app/services/IDDictionary.h"

#include <utility>
#include <vector>

namespace ThirdParty {

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// A bimap insert that meets an id or a name already present adds nothing, and says so only in its
// return value, which is not read here. The first pair therefore wins: after {"a", "X"}, a pair
// {"b", "X"} is left out and a lookup of "b" finds nothing.
IDDictionary Build(const Pairs& pairs) {
    IDDictionary dictionary;
    for (const auto& [id, name] : pairs) {
        dictionary.insert(IDDictionary::value_type(id, name));
    }
    return dictionary;
}

} // namespace

// The ids are the game's registration with the service.
const IDDictionary& AchievementIDDictionary() {
    static const IDDictionary dictionary = Build({
        {"velmora.achievement.beat_1_level", "BEAT_1_LEVEL"},
        {"velmora.achievement.beat_10_levels", "BEAT_10_LEVELS"},
        {"velmora.achievement.beat_50_levels", "BEAT_50_LEVELS"},
        {"velmora.achievement.beat_100_levels", "BEAT_100_LEVELS"},
        {"velmora.achievement.death_gold_1", "DEATH_GOLD_1"},
        {"velmora.achievement.death_gold_10", "DEATH_GOLD_10"},
        {"velmora.achievement.death_gold_50", "DEATH_GOLD_50"},
        {"velmora.achievement.death_gold_100", "DEATH_GOLD_100"},
        {"velmora.achievement.timer_gold_1", "TIMER_GOLD_1"},
        {"velmora.achievement.timer_gold_10", "TIMER_GOLD_10"},
        {"velmora.achievement.timer_gold_50", "TIMER_GOLD_50"},
        {"velmora.achievement.timer_gold_100", "TIMER_GOLD_100"},
        {"velmora.achievement.time_attack_gold_1", "TIME_ATTACK_GOLD_1"},
        {"velmora.achievement.time_attack_gold_10", "TIME_ATTACK_GOLD_10"},
        {"velmora.achievement.time_attack_gold_50", "TIME_ATTACK_GOLD_50"},
        {"velmora.achievement.time_attack_gold_100", "TIME_ATTACK_GOLD_100"},
        {"velmora.achievement.beat_single_player", "BEAT_SINGLE_PLAYER"},
        {"velmora.achievement.limited_lives_2", "LIMITED_LIVES_2"},
        {"velmora.achievement.limited_lives_1", "LIMITED_LIVES_1"},
        {"velmora.achievement.limited_lives_0", "LIMITED_LIVES_0"},
        {"velmora.achievement.beat_game_with_all_modes", "BEAT_GAME_WITH_ALL_MODES"},
        {"velmora.achievement.defeat_boss_1", "DEFEAT_BOSS_1"},
        {"velmora.achievement.defeat_boss_2", "DEFEAT_BOSS_2"},
        {"velmora.achievement.defeat_boss_3", "DEFEAT_BOSS_3"},
        {"velmora.achievement.defeat_boss_4", "DEFEAT_BOSS_4"},
        {"velmora.achievement.die_100", "DIE_100"},
        {"velmora.achievement.die_1337", "DIE_1337"},
        {"velmora.achievement.got_cake", "GOT_CAKE"},
        {"velmora.achievement.test_achievement", "TEST_ACHIEVEMENT"},
    });
    return dictionary;
}

// Bound when this file's static initialisers run, and their order against those of other files is
// not fixed. The function has no such limit, because its table is built by whichever call comes
// first.
const IDDictionary& g_achIDDictionary = AchievementIDDictionary();

const IDDictionary& LeaderboardIDDictionary() {
    // These names carry spaces, capitals and parentheses, and lookups match them exactly: "Ascendo
    // (Easy)" finds velmora.leaderboard.ascendo_easy, while "ascendo (easy)" finds nothing.
    static const IDDictionary dictionary = Build({
        {"velmora.leaderboard.test", "Test leaderboard"},
        {"velmora.leaderboard.russian_dance", "Russian Dance"},
        {"velmora.leaderboard.ascendo", "Ascendo"},
        {"velmora.leaderboard.endless_ascendo", "Endless Ascendo"},
        {"velmora.leaderboard.endless_ascendo_normal", "Endless Ascendo (Normal)"},
        {"velmora.leaderboard.endless_ascendo_easy", "Endless Ascendo (Easy)"},
        {"velmora.leaderboard.endless_ascendo_hard", "Endless Ascendo (Hard)"},
        {"velmora.leaderboard.ascendo_normal", "Ascendo (Normal)"},
        {"velmora.leaderboard.ascendo_easy", "Ascendo (Easy)"},
        {"velmora.leaderboard.ascendo_hard", "Ascendo (Hard)"},
        {"velmora.leaderboard.speedrun", "Speedrun"},
    });
    return dictionary;
}

const IDDictionary& g_leaderboardIDDictionary = LeaderboardIDDictionary();

} // namespace ThirdParty
