/*
 * Passes an event, then counts further ones until the interval since that pass is over; held-back
 * events do not extend it.
 */
#include "foundation/utilities/WarningThrottle.h"

namespace Zavediduver {

WarningThrottle::WarningThrottle(uint64_t intervalMilliseconds, const Clock& clock)
    : m_clock(&clock), m_intervalMicroseconds(intervalMilliseconds * 1000) {}

bool WarningThrottle::Allow(uint64_t& suppressed) {
    const uint64_t now = m_clock->NowMicroseconds();
    // Without m_any, a clock reading near zero would hold back the first event.
    if (m_any && now - m_lastMicroseconds < m_intervalMicroseconds) {
        ++m_suppressed;
        return false;
    }
    m_any = true;
    m_lastMicroseconds = now;
    suppressed = m_suppressed;
    m_suppressed = 0;
    return true;
}

} // namespace Zavediduver
