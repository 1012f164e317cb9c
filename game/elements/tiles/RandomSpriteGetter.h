#pragma once

#include "core/level/elements/MapElementID.h"

#include <string>

// The weighted random pictures of plain floor and wall tiles, and the floor picture of a
// story phase. Main thread only.
class RandomSpriteGetter {
public:
    RandomSpriteGetter() = delete;

    // Tile kinds 3 and 4 (phase-2 floor), 6 to 8 (phase-4 floor) and 12 (phase-4 wall) get a
    // drawn picture in `frameName` and true; any other kind leaves it and gives false. The
    // last argument is not read.
    static bool GetRandomSpriteIfExists(Zaro::MapElementID kind, std::string& frameName, int);
    // Phases 1 and 3 have one picture, 2 and 4 draw anew on every call. Throws
    // std::runtime_error "no such phase" for any other phase.
    static std::string GetFloorFrameByPhase(int phase);
};
