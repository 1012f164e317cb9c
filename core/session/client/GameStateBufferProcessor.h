#pragma once

#include "core/session/client/GameStateUpdateTimer.h"

#include <cstdint>

namespace Zaro {

class GameStateBufferManager;
class GameStateInterpolator;

// Snapshot playback, once per frame: waits until the buffering rule allows, plays the two
// oldest snapshots as a pair (the oldest and the newest when lossy), and when a pair ends
// drops the oldest, more of them when the buffer holds more than it needs. At most one pair
// ends per frame; the rest of that frame's time is not carried over. No pair spans a gap
// wider than the buffer's lead.
class GameStateBufferProcessor {
public:
    // Neither is owned.
    GameStateBufferProcessor(GameStateBufferManager& buffer, GameStateInterpolator& interpolator);

    void SetLatency(uint32_t ms) { m_timer.SetLatency(ms); }
    void SetTickDelta(float seconds) { m_timer.SetTickDelta(seconds); }
    void Update(float seconds);
    void SetNextTwoStatesForInterpolation();
    void TurnOnLossy() { m_lossy = true; }
    void TurnOffLossy() { m_lossy = false; }

    const GameStateUpdateTimer& GetTimer() const { return m_timer; }

private:
    // A pair further apart than the buffer's lead would play for minutes: the snapshots
    // before such a gap (left from before a stall of this thread) are dropped unplayed.
    void SkipStatesBeforeAGap();

    GameStateBufferManager& m_buffer;
    GameStateInterpolator& m_interpolator;
    GameStateUpdateTimer m_timer;
    bool m_lossy = false;
};

} // namespace Zaro
