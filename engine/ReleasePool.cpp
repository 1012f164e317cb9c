/*
 * Releases pooled references in batches until none remain.
 */
#include "engine/ReleasePool.h"

#include "engine/Ref.h"

#include <algorithm>

namespace Scena {

ReleasePool& ReleasePool::instance() {
    static ReleasePool pool;
    return pool;
}

void ReleasePool::drain() {
    while (!m_objects.empty()) {
        std::vector<Ref*> batch;
        // Swapping first lets a release add objects without disturbing the loop; the next round
        // takes them.
        batch.swap(m_objects);
        for (Ref* object : batch) {
            object->release();
        }
    }
}

bool ReleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

} // namespace Scena
