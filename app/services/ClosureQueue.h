#pragma once

#include "foundation/utilities/Logger.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

namespace ThirdParty {

// Results of a platform service on their way to the main thread: the service's threads push
// closures, and the account system runs them in its Update. Several of the service's threads
// may push at once (a sign-in and a fetch, concurrent leaderboard pages), so the queue takes
// any number of producers. It holds a fixed number of closures; a push onto a full queue drops
// the closure, and with it that result, with a warning.
class ClosureQueue {
public:
    using Closure = std::function<void()>;
    static constexpr std::size_t g_defaultCapacity = 16;

    // The name says in the log whose result was dropped.
    explicit ClosureQueue(std::string name, std::size_t capacity = g_defaultCapacity);
    ClosureQueue(const ClosureQueue&) = delete;
    ClosureQueue& operator=(const ClosureQueue&) = delete;

    // Any thread. False, and the closure dropped, when the queue is full.
    bool Push(Closure closure);
    // Takes the oldest closure off the queue; false when there is none.
    bool Pop(Closure& closure);
    // Drops every closure still queued, without running it.
    void Clear();
    std::size_t Size() const;
    const std::string& GetName() const { return m_name; }

private:
    const std::string m_name;
    const std::size_t m_capacity;
    mutable std::mutex m_mutex;
    std::deque<Closure> m_closures;
    Zavediduver::Logger m_logger;
};

} // namespace ThirdParty
