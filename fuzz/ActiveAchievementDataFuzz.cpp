// Reads arbitrary bytes as "achievements.bin". The reader takes the first 8 bytes, zero for
// any the file lacks; whatever it reads must write out as exactly those bytes.
#include "core/session/achievements/ActiveAchievementData.h"
#include "core/session/achievements/ActiveAchievementSaver.h"
#include "foundation/utilities/BinaryStream.h"

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    Zaro::ActiveAchievementData counters;
    Zaro::ActiveAchievementSaver::Read(in, counters);

    unsigned char expected[Zaro::ActiveAchievementData::Size] = {};
    if (size != 0) { // an empty input may come as a null pointer
        std::memcpy(expected, data, size < sizeof(expected) ? size : sizeof(expected));
    }
    Zavediduver::BinaryStream out;
    counters.Serialize(out);
    if (out.GetBuffer().size() != sizeof(expected) ||
        std::memcmp(out.GetBuffer().data(), expected, sizeof(expected)) != 0) {
        __builtin_trap();
    }
    return 0;
}
