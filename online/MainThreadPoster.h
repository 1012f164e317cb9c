#pragma once

#include "foundation/utilities/Logger.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace ZaroLobby {

// Where network threads hand work that must run on the main thread (the lobby client belongs
// to it). Post may be called from any thread.
class MainThreadPoster {
public:
    virtual ~MainThreadPoster() = default;
    virtual void Post(std::function<void()> work) = 0;
};

// A poster that the main loop pumps once per frame; tests pump it by hand.
class MainThreadQueue : public MainThreadPoster {
public:
    void Post(std::function<void()> work) override;
    // On the main thread: runs everything posted so far, in posting order, and returns how
    // many ran. Work posted while pumping waits for the next pump. A failing function is
    // logged and the rest still run.
    std::size_t Pump();
    std::size_t Pending() const;

private:
    mutable std::mutex m_mutex;
    std::deque<std::function<void()>> m_work;
    Zavediduver::Logger m_logger;
};

} // namespace ZaroLobby
