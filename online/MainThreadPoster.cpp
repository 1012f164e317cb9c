/*
 * Queues work from any thread under a mutex and runs it, oldest first, on the thread that calls
 * Pump.
 */
#include "online/MainThreadPoster.h"

#include <exception>
#include <string>

namespace ZaroLobby {

void MainThreadQueue::Post(std::function<void()> work) {
    const std::lock_guard lock(m_mutex);
    m_work.push_back(std::move(work));
}

std::size_t MainThreadQueue::Pump() {
    std::deque<std::function<void()>> taken;
    {
        const std::lock_guard lock(m_mutex);
        // The lock covers only the swap, so work may itself call Post without deadlocking; what it
        // posts waits for the next Pump.
        taken.swap(m_work);
    }
    for (std::function<void()>& work : taken) {
        // Exceptions are caught per item, so one failure does not stop the rest; failed work still
        // counts in the result.
        try {
            work();
        } catch (const std::exception& error) {
            m_logger.Log(Zavediduver::Logger::ERROR,
                         std::string("Main thread work failed: ") + error.what());
        } catch (...) {
            m_logger.Log(Zavediduver::Logger::ERROR, "Main thread work failed");
        }
    }
    return taken.size();
}

std::size_t MainThreadQueue::Pending() const {
    const std::lock_guard lock(m_mutex);
    return m_work.size();
}

} // namespace ZaroLobby
