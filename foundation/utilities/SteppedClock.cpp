/*
 * Computes time from a frame count, whose rate must be nonzero because it is the divisor.
 */
#include "foundation/utilities/SteppedClock.h"

#include <stdexcept>

namespace Zavediduver {

SteppedClock::SteppedClock(uint32_t framesPerSecond) : m_framesPerSecond(framesPerSecond) {
    if (framesPerSecond == 0) {
        throw std::invalid_argument("a stepped clock needs at least one frame per second");
    }
}

uint64_t SteppedClock::NowMicroseconds() const {
    // Multiplied before dividing: at 60 frames per second, 1 frame gives 16666 and 3 give exactly
    // 50000.
    return Frames() * 1'000'000 / m_framesPerSecond;
}

} // namespace Zavediduver
