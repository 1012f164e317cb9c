/*
 * Makes nicknames unique with a set of the names in use, which TakeFreeName both tests and
 * extends. Format fills the set from the present players, whose names stay as they are.
 * FormatNewInstance makes two passes, the unnamed players first, so that the generated names are
 * already in the set when the chosen ones are checked.
 */
#include "online/PlayerInfoFormatter.h"

#include "foundation/utilities/TextConversions.h"

#include <set>
#include <string>

namespace ZaroLobby {

namespace {

std::string Numbered(const std::string& base, unsigned int number) {
    std::string name = base;
    name += '#';
    name += Zavediduver::ToString(number);
    return name;
}

// Takes the first of base, base#2, base#3 ... that is not used yet.
void TakeFreeName(std::string& nickname, std::set<std::string>& used) {
    // The number goes on the original name each time: with Bob and Bob#2 in use, the next Bob
    // becomes Bob#3 and not Bob#2#3.
    const std::string base = nickname;
    for (unsigned int number = 2; used.contains(nickname); ++number) {
        nickname = Numbered(base, number);
    }
    used.insert(nickname);
}

} // namespace

void PlayerInfoFormatter::Format(const std::vector<Zaro::PlayerInfo>& present,
                                 std::vector<Zaro::PlayerInfo>& newcomers) {
    std::set<std::string> used;
    for (const Zaro::PlayerInfo& player : present) {
        used.insert(player.nickname);
    }
    for (Zaro::PlayerInfo& newcomer : newcomers) {
        if (newcomer.nickname.empty()) {
            newcomer.nickname = DefaultNickname;
        }
        TakeFreeName(newcomer.nickname, used);
    }
}

void PlayerInfoFormatter::FormatNewInstance(std::vector<Zaro::PlayerInfo>& players) {
    std::set<std::string> used;
    std::vector<Zaro::PlayerInfo*> named;
    unsigned int unnamed = 0;
    for (Zaro::PlayerInfo& player : players) {
        if (!player.nickname.empty()) {
            // The pointers stay valid because the vector neither grows nor shrinks in this method.
            named.push_back(&player);
            continue;
        }
        ++unnamed;
        // Two unnamed players and one who chose ZedOdo end up as ZedOdo, ZedOdo#2 and ZedOdo#3.
        player.nickname =
            unnamed == 1 ? std::string(DefaultNickname) : Numbered(DefaultNickname, unnamed);
        used.insert(player.nickname);
    }
    for (Zaro::PlayerInfo* player : named) {
        TakeFreeName(player->nickname, used);
    }
}

} // namespace ZaroLobby
