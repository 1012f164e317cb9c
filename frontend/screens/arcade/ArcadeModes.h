#pragma once

#include <array>
#include <cstdint>

// The ten arcade modes in carousel order: the button's texts and picture, the leaderboard its
// page is asked from (the one its scene submits to), and the scene that plays it: an Ascendo
// climb on the map named (below the assets' "maps/"), the dance, or a speed run from the first
// story floor.
struct ArcadeMode {
    enum class Play : uint8_t { Ascendo, RussianDance, SpeedRun };

    const char* title;
    const char* description;
    const char* image;
    const char* leaderboard;
    Play play;
    // Empty for the dance and the speed run, which pick their own floors.
    const char* map;
};

extern const std::array<ArcadeMode, 10> g_arcadeModes;
