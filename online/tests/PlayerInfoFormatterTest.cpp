// Unique nicknames for a room's newcomers and for the players of a new game instance.
#include "online/PlayerInfoFormatter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ZaroLobby {
namespace {

// Gives everyone platform 5 and client ids 1, 2, 3 in list order, so a test can check afterwards
// that fields other than the nickname were left alone.
std::vector<Zaro::PlayerInfo> Players(const std::vector<std::string>& names) {
    std::vector<Zaro::PlayerInfo> players;
    uint32_t id = 1;
    for (const std::string& name : names) {
        players.emplace_back(id++, 5, name);
    }
    return players;
}

std::vector<std::string> Names(const std::vector<Zaro::PlayerInfo>& players) {
    std::vector<std::string> names;
    for (const Zaro::PlayerInfo& player : players) {
        names.push_back(player.nickname);
    }
    return names;
}

TEST(PlayerInfoFormatter, FormatNamesNewcomersAgainstThePresentAndEachOther) {
    struct Case {
        const char* name;
        std::vector<std::string> present;
        std::vector<std::string> newcomers;
        std::vector<std::string> expected;
    };
    // With "A" and "A#2" present, a newcomer "A" finds both taken and becomes "A#3". The number
    // goes after the whole name, so a second "A#2" becomes "A#2#2" and is not counted on to "A#3".
    const Case cases[] = {
        {"a free name stays", {"B"}, {"A"}, {"A"}},
        {"no name becomes ZedOdo", {}, {""}, {"ZedOdo"}},
        {"no name next to a ZedOdo", {"ZedOdo"}, {""}, {"ZedOdo#2"}},
        {"the next free number", {"A", "A#2"}, {"A"}, {"A#3"}},
        {"two newcomers of one name", {}, {"A", "A"}, {"A", "A#2"}},
        {"a name present twice counts once", {"A", "A"}, {"A"}, {"A#2"}},
        {"a numbered name is plain text", {"A#2"}, {"A#2"}, {"A#2#2"}},
        {"case counts", {"a"}, {"A"}, {"A"}},
        {"numbers past nine",
         {"A", "A#2", "A#3", "A#4", "A#5", "A#6", "A#7", "A#8", "A#9"},
         {"A"},
         {"A#10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Zaro::PlayerInfo> newcomers = Players(c.newcomers);
        PlayerInfoFormatter::Format(Players(c.present), newcomers);
        EXPECT_EQ(Names(newcomers), c.expected);
        // front() needs at least one newcomer, so each case in this table must have a non-empty
        // newcomers list.
        EXPECT_EQ(newcomers.front().platform, 5) << "only the nickname changes";
        EXPECT_EQ(newcomers.front().clientId, 1u);
    }
}

TEST(PlayerInfoFormatter, FormatNewInstanceNumbersTheUnnamedFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> players;
        std::vector<std::string> expected;
    };
    // The unnamed get their names before the others are checked. In the first case players one and
    // three take "ZedOdo" and "ZedOdo#2", and the player who came as "ZedOdo" then finds both in
    // use and gets "ZedOdo#3".
    const Case cases[] = {
        {"unnamed around a ZedOdo", {"", "ZedOdo", ""}, {"ZedOdo", "ZedOdo#3", "ZedOdo#2"}},
        {"names already unique", {"A", "B"}, {"A", "B"}},
        {"a repeated name", {"A", "A", "A"}, {"A", "A#2", "A#3"}},
        {"three unnamed", {"", "", ""}, {"ZedOdo", "ZedOdo#2", "ZedOdo#3"}},
        {"a named player never takes a generated name",
         {"ZedOdo#2", "", ""},
         {"ZedOdo#2#2", "ZedOdo", "ZedOdo#2"}},
        {"no players", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Zaro::PlayerInfo> players = Players(c.players);
        PlayerInfoFormatter::FormatNewInstance(players);
        // The lists are compared element by element, so the right names in the wrong order fail,
        // and the empty case must come back empty.
        EXPECT_EQ(Names(players), c.expected);
    }
}

} // namespace
} // namespace ZaroLobby
