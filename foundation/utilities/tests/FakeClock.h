#pragma once

#include "foundation/utilities/Timer.h"

#include <cstdint>

namespace Zavediduver {

// A clock that moves only when a test says so.
class FakeClock : public Clock {
public:
    uint64_t NowMicroseconds() const override { return m_now; }
    void AdvanceMilliseconds(uint64_t ms) { m_now += ms * 1000; }
    void AdvanceMicroseconds(uint64_t us) { m_now += us; }

private:
    uint64_t m_now = 1'000'000; // away from zero, so "started at 0" is not special
};

} // namespace Zavediduver
