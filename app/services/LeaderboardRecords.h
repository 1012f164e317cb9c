#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace ThirdParty {

// A page of one leaderboard.
struct LeaderboardFindRequest {
    // One of the game's leaderboard names.
    std::string leaderboardName;
    // Rank offsets of the page; it holds at most abs(rangeEnd - rangeStart) entries.
    int32_t rangeStart = 0;
    int32_t rangeEnd = 0;
    // 0 top scores, 1 and 3 centred on the player, 2 the top of the player's friends, 4 the
    // friends around the player; any other value as 1.
    int32_t pageKind = 0;
    // 0 today, 2 all time, any other value this week.
    int32_t timeSpan = 0;
};

// A page of a leaderboard that a service would create when it is missing. The options say
// how; this service creates nothing and reads only the page.
struct LeaderboardFindOrCreateRequest {
    LeaderboardFindRequest find;
    int32_t createOption = 0;
    int32_t secondCreateOption = 0;
};

struct LeaderboardUploadRequest {
    std::string leaderboardName;
    int32_t score = 0;
    // Not read by this service.
    int32_t uploadOption = 0;
};

struct LeaderboardEntry {
    // The player's display name, or the service's player id when the name could not be had.
    std::string player;
    // The low 32 bits of the service's values.
    uint32_t rank = 0;
    int32_t score = 0;
};

// One fetched page.
struct LeaderboardElement {
    std::string leaderboardName;
    // The name shown above the page; the game's name here too.
    std::string leaderboardTitle;
    std::map<uint32_t, LeaderboardEntry> entries;
    // Kept for services that fill them; no screen of the game reads them, and they stay 0.
    int32_t firstExtra = 0;
    int32_t secondExtra = 0;
    int32_t thirdExtra = 0;
};

} // namespace ThirdParty
