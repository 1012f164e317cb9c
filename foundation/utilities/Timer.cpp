/*
 * Measures running time in milliseconds over a microsecond clock. Start records a clock reading,
 * Stop adds the stretch since then to the offset, and Time returns the offset plus any stretch
 * still running.
 */
#include "foundation/utilities/Timer.h"

#include <chrono>
#include <cstdio>

namespace Zavediduver {

uint64_t SteadyClock::NowMicroseconds() const {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

const SteadyClock& SteadyClock::Instance() {
    static const SteadyClock clock;
    return clock;
}

void Timer::Start() {
    m_start = m_clock->NowMicroseconds();
    m_running = true;
}

void Timer::Stop() {
    // A Stop on a timer that is not running adds nothing, so a repeated Stop cannot count a
    // stretch twice.
    if (m_running) {
        m_offset += ElapsedSinceStart();
    }
    m_running = false;
}

uint64_t Timer::Time() const {
    return m_running ? m_offset + ElapsedSinceStart() : m_offset;
}

void Timer::SetStartTime(unsigned long milliseconds) {
    m_offset = milliseconds;
}

uint64_t Timer::ElapsedSinceStart() const {
    // Division drops the part below a millisecond: 1999 microseconds count as 1.
    const uint64_t now = m_clock->NowMicroseconds();
    // A substituted clock that steps back reads as no time passed rather than wrapping.
    return now > m_start ? (now - m_start) / 1000 : 0;
}

std::string Timer::ToHoursMinutesSeconds(unsigned long milliseconds) {
    // 83456 ms gives 1, 23 and 45: "01:23:45".
    const unsigned long minutes = milliseconds / 60000;
    const unsigned long seconds = (milliseconds / 1000) % 60;
    const unsigned long hundredths = (milliseconds % 1000) / 10;
    char text[64];
    std::snprintf(text, sizeof text, "%02lu:%02lu:%02lu", minutes, seconds, hundredths);
    return text;
}

} // namespace Zavediduver
