#pragma once

#include "foundation/utilities/Worker.h"

#include <cstdint>

namespace Zavediduver {

// Counts the work its members have outstanding. Main thread only.
class WorkerGroup : public Worker {
public:
    void IncrementWork() override;
    // Throws std::runtime_error "Decrementing 0 work" when nothing is outstanding.
    void DecrementWork() override;

    uint32_t GetOutstandingWork() const { return m_outstanding; }

private:
    uint32_t m_outstanding = 0;
};

} // namespace Zavediduver
