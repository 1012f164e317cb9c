/*
 * Keeps a smoothed average that moves about a tenth of the way to each new sample.
 */
#include "foundation/transport/CongestionAnalyzer.h"

#include <cmath>

namespace Nerio {

void CongestionAnalyzer::UpdateRTT(unsigned long sample) {
    const uint64_t average = m_average.load();
    // Zero means no average yet, so the first sample is taken whole.
    if (average == 0) {
        m_average.store(sample);
        return;
    }
    // Average 100 and sample 150 give 105; sample 104 gives a step of 0. Load and store are
    // separate, so only one thread may update.
    m_average.store(static_cast<uint64_t>(static_cast<long>(average) + SmoothRTT(sample)));
}

long CongestionAnalyzer::SmoothRTT(unsigned long sample) const {
    const double difference = static_cast<double>(sample) - static_cast<double>(m_average.load());
    // std::round rounds halves away from zero, in both directions.
    return static_cast<long>(std::round(kSmoothingFactor * difference));
}

} // namespace Nerio
