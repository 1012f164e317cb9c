#pragma once

#include <string>

namespace ThirdParty {

// One achievement as the platform's game service reports it, under the game's own name.
struct Achievement {
    // The game's name, such as "BEAT_1_LEVEL".
    std::string name;
    std::string displayName;
    std::string description;
    bool achieved = false;
};

} // namespace ThirdParty
