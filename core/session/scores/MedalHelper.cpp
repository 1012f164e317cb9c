/*
 * Formats records as screen text, with the all-ones value of the argument's type standing for no
 * record.
 */
#include "core/session/scores/MedalHelper.h"

#include <cstdio>
#include <limits>

namespace Zaro {

std::string MedalHelper::GetDeathCountString(uint32_t deaths) {
    if (deaths == std::numeric_limits<uint32_t>::max()) {
        return "-";
    }
    return std::to_string(deaths);
}

std::string MedalHelper::GetTimerString(uint64_t ms) {
    if (ms == std::numeric_limits<uint64_t>::max()) {
        return "None";
    }
    std::string text;
    if (ms >= 60000) {
        text += std::to_string(ms / 60000) + "m ";
    }
    const uint64_t seconds = (ms / 1000) % 60;
    const uint64_t millis = ms % 1000;
    // Hundredths are cut, not rounded, so up to 9 ms count as nothing: 65432 gives "1m 5.43s",
    // 60009 gives "1m " and 9 gives the empty text.
    if (millis > 9 || seconds != 0) {
        // Two digits and the terminator: millis / 10 is at most 99. The leading zero keeps 5050 ms
        // at "5.05s" rather than "5.5s".
        char hundredths[3];
        std::snprintf(hundredths, sizeof hundredths, "%02u", static_cast<unsigned>(millis / 10));
        text += std::to_string(seconds) + "." + hundredths + "s";
    }
    return text;
}

std::string MedalHelper::GetLimitedLivesString(uint32_t record) {
    if (record == std::numeric_limits<uint32_t>::max()) {
        return "No record";
    }
    std::string text = std::to_string(record);
    switch (record) {
    case 3:
        return text + "Zero Death! God Level!";
    case 2:
        return text + "1 Death! Great Job!";
    case 1:
        return text + "2 Deaths! Amazing!";
    default:
        return text;
    }
}

} // namespace Zaro
