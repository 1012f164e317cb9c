#pragma once

#include <cstdint>
#include <string>

namespace Zaro {

// The texts of death counts and times on every screen that shows a record.
class MedalHelper {
public:
    // "-" for the no-record value 0xFFFFFFFF, else the decimal number.
    static std::string GetDeathCountString(uint32_t deaths);
    // "None" for the no-record value (all bits set). Otherwise whole minutes as "1m " (with
    // the blank) from a minute up, then seconds and hundredths as "5.43s" unless both the
    // seconds within the minute and the hundredths are 0; so a time can give the empty text.
    static std::string GetTimerString(uint64_t ms);
    // "No record" for the no-record value 0xFFFFFFFF, else the decimal number followed by its
    // praise: 3 lives kept is a run without a death, 2 one death, 1 two deaths.
    static std::string GetLimitedLivesString(uint32_t record);
};

} // namespace Zaro
