// The name dictionaries between the service's ids and the game's names.
#include "app/services/IDDictionary.h"

#include "core/session/achievements/AchievementManager.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace ThirdParty {
namespace {

TEST(IDDictionaryTest, EachNameHasOneIdOfItsOwn) {
    struct Row {
        const char* what;
        const IDDictionary& dictionary;
        std::size_t names;
    };
    // The sizes are written out, so a table that gains or loses a pair needs its number changed
    // here too.
    for (const Row& row : {Row{"achievements", g_achIDDictionary, 29},
                           Row{"leaderboards", g_leaderboardIDDictionary, 11}}) {
        // Sets drop repeats, so two ids sharing a name would leave fewer names than pairs. Equal
        // sizes for pairs, ids and names show that the mapping is one to one.
        std::set<std::string> ids;
        std::set<std::string> names;
        for (const auto& pair : row.dictionary.left) {
            ids.insert(pair.first);
            names.insert(pair.second);
        }
        EXPECT_EQ(row.dictionary.size(), row.names) << row.what;
        EXPECT_EQ(ids.size(), row.names) << row.what;
        EXPECT_EQ(names.size(), row.names) << row.what;
    }
}

TEST(IDDictionaryTest, TheManagerAsksForEveryAchievementTheServiceKnows) {
    // This goes one way: each name in the dictionary must be in the manager's list, but the list
    // may hold names that have no id.
    for (const auto& pair : g_achIDDictionary.right) {
        EXPECT_EQ(Zaro::AchievementManager::m_achIDList.count(pair.first), 1u) << pair.first;
    }
}

TEST(IDDictionaryTest, TheArcadeLeaderboardsAreNamed) {
    for (const char* name :
         {"Test leaderboard", "Russian Dance", "Ascendo", "Endless Ascendo",
          "Endless Ascendo (Normal)", "Endless Ascendo (Easy)", "Endless Ascendo (Hard)",
          "Ascendo (Normal)", "Ascendo (Easy)", "Ascendo (Hard)", "Speedrun"}) {
        // These are eleven names, as many as the size checked above, so together the two tests fix
        // the whole set of leaderboard names.
        EXPECT_EQ(g_leaderboardIDDictionary.right.count(name), 1u) << name;
    }
}

} // namespace
} // namespace ThirdParty
