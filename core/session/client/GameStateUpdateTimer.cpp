/*
 * Holds playback back until the required count is buffered, then lets it run until fewer than two
 * snapshots remain.
 */
#include "core/session/client/GameStateUpdateTimer.h"

#include "core/session/client/GameStateBufferManager.h"

namespace Zaro {

void GameStateUpdateTimer::UpdateRequiredGSBufferCount() {
    const float product = static_cast<float>(m_latency) * m_tickDelta;
    const auto count = product > 0.0f ? static_cast<uint32_t>(product) : 0u;
    // 66 ms at 0.03 s gives 1.98, truncated to 1.
    m_requiredCount = count < 2 ? 1 : count;
}

bool GameStateUpdateTimer::ShouldUpdate() {
    const uint32_t size = m_buffer.Size();
    if (m_waiting && size < m_requiredCount) {
        return false;
    }
    // With a required count of 1 a lone snapshot passes the test above, yet a pair needs two.
    m_waiting = size < 2;
    return size >= 2;
}

uint32_t GameStateUpdateTimer::GetExtraStateCount() const {
    const uint32_t size = m_buffer.Size();
    return size > m_requiredCount ? size - m_requiredCount : 0;
}

} // namespace Zaro
