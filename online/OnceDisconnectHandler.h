#pragma once

#include "foundation/transport/DisconnectHandler.h"

#include <atomic>
#include <string>

// Passes the first report of a dropped connection on to its target and swallows every later
// one: a connection drops once, however many ways that is noticed (a reset, the end of the
// stream, a write queue that overflowed, the server's silence), and on whichever thread.
class OnceDisconnectHandler : public Nerio::DisconnectHandler {
public:
    // Not owned; null reports to nobody. Any thread.
    void SetTarget(Nerio::DisconnectHandler* target) { m_target = target; }
    void Handle(const std::string& endpoint, Nerio::DisconnectType type) override;
    // From now on nothing is reported: the owner closes the connection itself.
    void Close() { m_reported = true; }
    bool HasReported() const { return m_reported; }

private:
    std::atomic<Nerio::DisconnectHandler*> m_target{nullptr};
    std::atomic<bool> m_reported{false};
};
