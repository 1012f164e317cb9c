/*
 * Chooses the picture name of a floor or wall tile, by tile kind or by story phase, and draws from
 * the weighted samples wherever a tile has several pictures.
 */
#include "game/elements/tiles/RandomSpriteGetter.h"

#include "game/elements/tiles/SpriteSample.h"

#include <stdexcept>

bool RandomSpriteGetter::GetRandomSpriteIfExists(Zaro::MapElementID kind, std::string& frameName,
                                                 int) {
    // Stays null for a kind without a sample, such as 5 or 9, and frameName is then left
    // untouched.
    const SpriteSample* sample = nullptr;
    if (kind == 3 || kind == 4) {
        sample = &P2Tiles();
    } else if (kind >= 6 && kind <= 8) {
        sample = &P4Tiles();
    } else if (kind == 12) {
        sample = &P4Walls();
    }
    if (sample == nullptr) {
        return false;
    }
    frameName = GetSample(*sample);
    return true;
}

std::string RandomSpriteGetter::GetFloorFrameByPhase(int phase) {
    switch (phase) {
    case 1:
        return "floor_new_0.png";
    case 2:
        return GetSample(P2Tiles());
    case 3:
        return "p3_floor_0.png";
    case 4:
        return GetSample(P4Tiles());
    default:
        throw std::runtime_error("no such phase");
    }
}
