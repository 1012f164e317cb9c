#pragma once

#include <cstdint>

// Tells when a game server has stopped answering. The server answers every request with a
// snapshot, and the client sends one every tick, so nothing arriving for longer than the
// timeout while the client plays means the link is dead, even when no TCP error says so. A
// frame that comes long after the one before it restarts the count: during such a stall the
// client sent nothing the server could have answered. Used on the main thread, once a frame.
class ServerSilenceWatch {
public:
    explicit ServerSilenceWatch(uint64_t timeoutMs) : m_timeout(timeoutMs) {}

    void SetTimeout(uint64_t ms) { m_timeout = ms; }
    uint64_t GetTimeout() const { return m_timeout; }
    // `arrivals` counts the packets accepted from the server so far, `now` is in ms. True,
    // once, when the server has been silent for the whole timeout.
    bool Observe(uint64_t arrivals, uint64_t now);

private:
    uint64_t m_timeout;
    uint64_t m_arrivals = 0;
    uint64_t m_silentSince = 0;
    uint64_t m_lastFrame = 0;
    bool m_watching = false;
    bool m_reported = false;
};
