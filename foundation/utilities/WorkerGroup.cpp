/*
 * Keeps the count of outstanding work itself; the overrides pass nothing on to a parent group.
 */
#include "foundation/utilities/WorkerGroup.h"

#include <stdexcept>

namespace Zavediduver {

void WorkerGroup::IncrementWork() {
    ++m_outstanding;
}

void WorkerGroup::DecrementWork() {
    if (m_outstanding == 0) {
        throw std::runtime_error("Decrementing 0 work");
    }
    --m_outstanding;
}

} // namespace Zavediduver
