#pragma once

#include <atomic>
#include <cstdint>

namespace Nerio {

// Smoothed round-trip time in milliseconds. Updated by the sender thread; the average is
// atomic so any thread may read it.
class CongestionAnalyzer {
public:
    void UpdateRTT(unsigned long sample);
    // The signed step UpdateRTT would add to a non-zero average.
    long SmoothRTT(unsigned long sample) const;
    unsigned long GetSmoothedAverageRTT() const { return m_average.load(); }

private:
    static constexpr double kSmoothingFactor = 0.1;
    std::atomic<uint64_t> m_average{0};
};

} // namespace Nerio
