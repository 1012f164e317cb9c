#pragma once

#include "foundation/utilities/Timer.h"

#include <atomic>
#include <cstdint>

namespace Zavediduver {

// A clock that moves only when told, one frame per Step: a headless game runs on it, so that
// every reading on either thread is a function of the frame count alone. One thread steps it;
// any thread may read it.
class SteppedClock : public Clock {
public:
    // Throws std::invalid_argument for 0 frames per second.
    explicit SteppedClock(uint32_t framesPerSecond);

    // The whole microseconds of the frames stepped so far, computed from the count, so the
    // clock does not drift from the frames however many there are.
    uint64_t NowMicroseconds() const override;
    void Step() { m_frames.fetch_add(1, std::memory_order_release); }
    uint64_t Frames() const { return m_frames.load(std::memory_order_acquire); }

private:
    uint32_t m_framesPerSecond;
    std::atomic<uint64_t> m_frames{0};
};

} // namespace Zavediduver
