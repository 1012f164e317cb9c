#pragma once

#include <functional>
#include <thread>

// A short-lived thread that runs one network client's I/O context until its TCP connect
// completes. Joining it first cancels a connect still pending, so the joiner never waits for a
// TCP timeout. Main thread only; one connect at a time of each kind.
class ConnectThread {
public:
    ConnectThread() = default;
    // Joins, so that a thread still running at process exit ends first.
    ~ConnectThread() { join(); }
    ConnectThread(const ConnectThread&) = delete;
    ConnectThread& operator=(const ConnectThread&) = delete;

    // `cancel` runs on the joining thread before it waits; it must make `body` return soon.
    // A thread still running is joined first.
    void Start(std::function<void()> body, std::function<void()> cancel);
    bool joinable() const { return m_thread.joinable(); }
    // Cancels, then waits for the thread; does nothing when none runs.
    void join();
    std::thread::id get_id() const { return m_thread.get_id(); }

private:
    std::thread m_thread;
    std::function<void()> m_cancel;
};
