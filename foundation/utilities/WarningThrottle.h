#pragma once

#include "foundation/utilities/Timer.h"

#include <cstdint>

namespace Zavediduver {

// Lets a repeated warning through at most once per interval, so a flood (a full queue, a
// misbehaving peer) costs a line a second instead of a line per event. Used by one thread.
class WarningThrottle {
public:
    explicit WarningThrottle(uint64_t intervalMilliseconds = 1000,
                             const Clock& clock = SteadyClock::Instance());

    // True when this occurrence is to be logged; `suppressed` then holds how many were held
    // back since the last one that was. The first occurrence always passes.
    bool Allow(uint64_t& suppressed);

private:
    const Clock* m_clock;
    uint64_t m_intervalMicroseconds;
    uint64_t m_lastMicroseconds = 0;
    bool m_any = false;
    uint64_t m_suppressed = 0;
};

} // namespace Zavediduver
