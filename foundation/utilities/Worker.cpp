/*
 * Relays each start and finish of work to the parent group, when one is set.
 */
#include "foundation/utilities/Worker.h"

#include "foundation/utilities/WorkerGroup.h"

namespace Zavediduver {

void Worker::IncrementWork() {
    if (m_parent != nullptr) {
        m_parent->IncrementWork();
    }
}

void Worker::DecrementWork() {
    if (m_parent != nullptr) {
        m_parent->DecrementWork();
    }
}

} // namespace Zavediduver
