#pragma once

#include "core/session/records/PlayerInfo.h"

#include <vector>

namespace ZaroLobby {

// Gives every player in a room or a new game instance a nickname no other player there has:
// a taken name gets "#" and the next free number from 2, an empty one becomes "ZedOdo". Names
// compare as exact bytes. Only nicknames change.
class PlayerInfoFormatter {
public:
    static constexpr const char* DefaultNickname = "ZedOdo";

    // Renames the newcomers, in order, against the present players and each other.
    static void Format(const std::vector<Zaro::PlayerInfo>& present,
                       std::vector<Zaro::PlayerInfo>& newcomers);
    // The unnamed players are numbered by their place among the unnamed first, so a named
    // player never takes a generated name.
    static void FormatNewInstance(std::vector<Zaro::PlayerInfo>& players);
};

} // namespace ZaroLobby
