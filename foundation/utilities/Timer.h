#pragma once

#include <cstdint>
#include <string>

namespace Zavediduver {

// A monotonic time source in microseconds. Tests substitute their own.
class Clock {
public:
    virtual ~Clock() = default;
    virtual uint64_t NowMicroseconds() const = 0;
};

// The steady clock of the process; a wall-clock step never moves it backwards.
class SteadyClock : public Clock {
public:
    uint64_t NowMicroseconds() const override;
    static const SteadyClock& Instance();
};

// A pausable millisecond clock. One thread starts, stops and sets it; a network client's
// other threads may read Time meanwhile only while no thread changes it (started before they
// run, and left running).
class Timer {
public:
    Timer() : Timer(SteadyClock::Instance()) {}
    // The clock is not owned and must outlive the timer.
    explicit Timer(const Clock& clock) : m_clock(&clock) {}

    // Resumes from the accumulated time.
    void Start();
    void Stop();
    // Milliseconds: the accumulated time, plus the whole milliseconds since Start while running.
    uint64_t Time() const;
    void SetStartTime(unsigned long milliseconds);
    bool IsRunning() const { return m_running; }

    // "MM:SS:HH" (minutes not limited to 59, then seconds and hundredths) of a duration in ms.
    static std::string ToHoursMinutesSeconds(unsigned long milliseconds);

private:
    uint64_t ElapsedSinceStart() const;

    const Clock* m_clock;
    uint64_t m_start = 0; // microseconds of m_clock at the last Start
    bool m_running = false;
    uint64_t m_offset = 0; // milliseconds accumulated before the last Start
};

} // namespace Zavediduver
