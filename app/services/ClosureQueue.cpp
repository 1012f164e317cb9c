/*
 * Hands closures from any number of pushing threads to the caller of Pop, oldest first. One mutex
 * guards the deque, and no closure is run here: whoever pops it runs it, with the lock already
 * released.
 */
#include "app/services/ClosureQueue.h"

#include "foundation/utilities/TextConversions.h"

#include <utility>

namespace ThirdParty {

ClosureQueue::ClosureQueue(std::string name, std::size_t capacity)
    : m_name(std::move(name)), m_capacity(capacity) {}

bool ClosureQueue::Push(Closure closure) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_closures.size() < m_capacity) {
            m_closures.push_back(std::move(closure));
            return true;
        }
    }
    // Logged after the lock is released, so a slow log holds up no other thread.
    m_logger.Log(Zavediduver::Logger::WARN, "Dropped a result of the " + m_name +
                                                " queue: it holds " +
                                                Zavediduver::ToString(m_capacity) + " already");
    return false;
}

bool ClosureQueue::Pop(Closure& closure) {
    const std::lock_guard lock(m_mutex);
    if (m_closures.empty()) {
        return false;
    }
    closure = std::move(m_closures.front());
    m_closures.pop_front();
    return true;
}

void ClosureQueue::Clear() {
    // Declared outside the lock's scope so that the closures are destroyed after the mutex is
    // released; a destructor that came back to this queue under the lock would deadlock.
    std::deque<Closure> dropped;
    {
        const std::lock_guard lock(m_mutex);
        dropped.swap(m_closures);
    }
}

std::size_t ClosureQueue::Size() const {
    const std::lock_guard lock(m_mutex);
    return m_closures.size();
}

} // namespace ThirdParty
