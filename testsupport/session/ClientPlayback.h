#pragma once

#include "core/session/client/GameStateBufferManager.h"
#include "core/session/client/GameStateBufferProcessor.h"
#include "core/session/client/GameStateInterpolator.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/session/saves/CollectableData.h"
#include "core/units/SteerableUnitManager.h"

#include <cstdint>

namespace Zaro::Testing {

// The game client's side of snapshot playback, held as the client holds it: the buffer of
// received snapshots, the interpolator over the client's own units, players and pick-ups, and
// the processor that plays the buffer once per frame at the tick of 0.03 s. The latency (ms)
// sets how many snapshots are buffered before playback starts.
struct ClientPlayback {
    explicit ClientPlayback(uint32_t latency, uint32_t ownClientId = 0) : own(ownClientId) {
        interpolator.SetTickTimeDelta(0.03f);
        processor.SetTickDelta(0.03f);
        processor.SetLatency(latency);
    }

    uint32_t own;
    SteerableUnitManager units;
    PlayerInfoManager players;
    CollectableData collectables;
    GameStateInterpolator interpolator{own, units, players, collectables};
    GameStateBufferManager buffer;
    GameStateBufferProcessor processor{buffer, interpolator};
};

} // namespace Zaro::Testing
