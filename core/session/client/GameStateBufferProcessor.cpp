/*
 * Drives snapshot playback between the buffer and the interpolator, one call per frame. Update
 * passes the timer's gate, picks a new pair when the last has ended, advances it, and on its end
 * frees played snapshots. The interpolator keeps pointers into the buffer, so erasing waits until
 * Ended() holds.
 */
#include "core/session/client/GameStateBufferProcessor.h"

#include "core/session/client/GameStateBufferManager.h"
#include "core/session/client/GameStateInterpolator.h"

#include <algorithm>

namespace Zaro {

GameStateBufferProcessor::GameStateBufferProcessor(GameStateBufferManager& buffer,
                                                   GameStateInterpolator& interpolator)
    : m_buffer(buffer), m_interpolator(interpolator), m_timer(buffer) {
    m_timer.SetLatency(1000);
    m_timer.SetTickDelta(0.03f);
}

void GameStateBufferProcessor::Update(float seconds) {
    while (m_timer.ShouldUpdate()) {
        if (m_interpolator.Ended()) {
            SkipStatesBeforeAGap();
            // Skipping a gap may have left a single snapshot, although the timer saw two.
            if (!m_buffer.HasTwoStatesAvailable()) {
                return;
            }
            SetNextTwoStatesForInterpolation();
            if (m_interpolator.Ended()) {
                // A pair without duration (no tick length) has played at once; setting it
                // again would spin for ever.
                m_buffer.EraseOldestGameState();
                return;
            }
            continue;
        }
        m_interpolator.Update(seconds);
        if (!m_interpolator.Ended()) {
            return;
        }
        // Extra is the size less the required count, which is at least 1, so one snapshot stays: 5
        // buffered with 2 required drops 3. With none extra, the oldest still goes.
        const uint32_t drop = std::max(m_timer.GetExtraStateCount(), 1u);
        for (uint32_t i = 0; i < drop; ++i) {
            m_buffer.EraseOldestGameState();
        }
        return;
    }
}

void GameStateBufferProcessor::SkipStatesBeforeAGap() {
    while (m_buffer.HasTwoStatesAvailable()) {
        const uint32_t from = m_buffer.GetOldestGameState().tick;
        const uint32_t to =
            (m_lossy ? m_buffer.GetNewestGameState() : m_buffer.GetSecondOldestGameState()).tick;
        // Ticks ascend in the buffer, so the unsigned difference cannot wrap: 100 to 1100 is
        // played, 100 to 1101 drops tick 100.
        if (to - from <= GameStateBufferManager::MaxTickLead) {
            return;
        }
        m_buffer.EraseOldestGameState();
    }
}

void GameStateBufferProcessor::SetNextTwoStatesForInterpolation() {
    m_interpolator.SetInterpolationStates(m_buffer.GetOldestGameState(),
                                          m_lossy ? m_buffer.GetNewestGameState()
                                                  : m_buffer.GetSecondOldestGameState());
}

} // namespace Zaro
