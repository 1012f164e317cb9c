#include "engine/base/ReleasePool.h"

#include "engine/base/Ref.h"

#include <algorithm>

namespace Scena {

ReleasePool& ReleasePool::instance() {
    // Never destroyed: objects released during the director's own teardown at exit still
    // find it.
    static ReleasePool* pool = new ReleasePool;
    return *pool;
}

void ReleasePool::drain() {
    while (!m_objects.empty()) {
        std::vector<Ref*> batch;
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
