#pragma once

#include <cstdint>

namespace Zaro {

class GameStateBufferManager;

// The buffering rule of snapshot playback: how many snapshots to hold before playback starts,
// or resumes after the buffer ran dry. Required count = trunc(latency ms x tick seconds) in
// single precision, at least 1.
class GameStateUpdateTimer {
public:
    // Not owned.
    explicit GameStateUpdateTimer(GameStateBufferManager& buffer) : m_buffer(buffer) {}

    void SetLatency(uint32_t ms) {
        m_latency = ms;
        UpdateRequiredGSBufferCount();
    }
    void SetTickDelta(float seconds) {
        m_tickDelta = seconds;
        UpdateRequiredGSBufferCount();
    }
    void UpdateRequiredGSBufferCount();
    bool ShouldUpdate();
    // Buffered beyond the required count, 0 when fewer.
    uint32_t GetExtraStateCount() const;

    uint32_t GetRequiredCount() const { return m_requiredCount; }
    bool IsWaiting() const { return m_waiting; }

private:
    uint32_t m_latency = 100;
    float m_tickDelta = 0.03f;
    uint32_t m_requiredCount = 3;
    GameStateBufferManager& m_buffer;
    bool m_waiting = true;
};

} // namespace Zaro
