/*
 * Holds the weighted picture lists of the tiles and draws names from them by adding up weights
 * until the draw is reached.
 */
#include "game/elements/tiles/SpriteSample.h"

#include "foundation/utilities/EasyRandom.h"

#include <stdexcept>

const SpriteSample& P2Tiles() {
    // The pairs refer to names by index: draws 1 to 30 give p2_floor_0.png and 31 to 100 give
    // p2_floor_2.png.
    static const SpriteSample sample{{"p2_floor_2.png", "p2_floor_0.png", "p2_floor_1.png"},
                                     {{1, 30}, {0, 70}}};
    return sample;
}

const SpriteSample& P4Tiles() {
    static const SpriteSample sample{{"p4_floor_0.png", "p4_floor_1.png", "p4_floor_2.png"},
                                     {{1, 15}, {2, 15}, {0, 70}}};
    return sample;
}

const SpriteSample& P4Walls() {
    static const SpriteSample sample{{"p4_wall_0.png", "p4_wall_1.png"}, {{0, 50}, {1, 50}}};
    return sample;
}

std::string GetSample(const SpriteSample& sample) {
    return GetSample(sample, Zavediduver::EasyRandom::RandInt(1, 100));
}

std::string GetSample(const SpriteSample& sample, int draw) {
    int sum = 0;
    for (const auto& [index, weight] : sample.distribution) {
        sum += weight;
        // With the phase-4 floors, a draw of 15 stops at the first pair, 16 at the second and 31
        // at the third.
        if (sum >= draw) {
            if (index < 0 || static_cast<std::size_t>(index) >= sample.names.size()) {
                break;
            }
            return sample.names[static_cast<std::size_t>(index)];
        }
    }
    throw std::runtime_error("bad distribution order, check the hard code");
}
