#pragma once

#include <cstdint>

namespace Zaro {
class LevelProgressionManager;
}

// What the level select does before a story floor is loaded, for every road onto a floor
// (the first scene, the next floor, a restart, a new limited-lives run): the progression
// must hold every story floor, the floor becomes the last played one, and the collected-coin
// saver takes that floor's saved coins, so a coin collected on an earlier win stays gone and
// is paid once. Main thread only.
class StoryFloorSetup {
public:
    enum class Progress {
        // The progression held every story floor.
        Kept,
        // It did not (a damaged or foreign "singleplayer.bin"): a new game took its place and
        // was saved.
        NewGame,
    };

    static Progress Prepare(Zaro::LevelProgressionManager& progression, uint32_t floor);
};
