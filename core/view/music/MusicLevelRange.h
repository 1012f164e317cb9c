#pragma once

#include <cstdint>
#include <string>

namespace Zaro {

// The music of a run of story floors, first to last included; an empty file is silence.
struct MusicLevelRange {
    uint32_t firstLevel = 0;
    uint32_t lastLevel = 0;
    std::string musicFile;
    float volume = 1.0f;
};

} // namespace Zaro
