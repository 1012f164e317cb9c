/*
 * Implements the reference count, the deferred release and the count of live objects, which is
 * atomic.
 */
#include "engine/base/Ref.h"

#include "engine/base/ReleasePool.h"

#include <atomic>

namespace Scena {

namespace {
std::atomic<int64_t> g_liveObjects{0};
}

Ref::Ref() {
    g_liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Ref::~Ref() {
    g_liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

void Ref::release() {
    if (--m_referenceCount == 0) {
        // The object is gone after this, so a caller must not touch it again.
        delete this;
    }
}

Ref* Ref::autorelease() {
    ReleasePool::instance().add(this);
    return this;
}

int64_t Ref::liveObjects() {
    return g_liveObjects.load(std::memory_order_relaxed);
}

} // namespace Scena
