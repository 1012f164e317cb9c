#pragma once

#include "core/session/client/GameStateBufferExceptions.h"
#include "core/session/records/GameState.h"
#include "core/session/snapshots/MapStateMerger.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>
#include <map>
#include <optional>

namespace Zaro {

// The game client's received snapshots by tick, oldest first. Each delta map state is
// completed when its snapshot is added, so every buffered snapshot is complete. References
// handed out stay valid until that snapshot is erased. Main thread only.
class GameStateBufferManager {
public:
    // A lone snapshot further ahead of the newest tick ever added than this is refused:
    // played back, its pair would last for minutes and the picture would freeze.
    static constexpr uint32_t MaxTickLead = 1000;

    // Ignored when the tick is buffered already (the first copy stays) or too far ahead. A
    // refused snapshot is kept aside; when the next one far ahead lies within the lead of it,
    // the server really is there (the client stalled), and both are taken.
    void AddGameState(const GameState& state);

    bool IsGameStateAvailable(uint32_t tick) const { return m_states.contains(tick); }
    // The getters log at CRITICAL and throw when the snapshot asked for is not there.
    GameState& GetGameState(uint32_t tick);
    GameState& GetOldestGameState();
    GameState& GetSecondOldestGameState();
    GameState& GetNewestGameState();

    bool AreNextTwoGameStatesConsecutive() const;
    bool HasTwoStatesAvailable() const { return m_states.size() > 1; }

    void EraseOldestGameState();
    // Keeps only the newest.
    void EraseAllOldStates();
    // With at least count + 3 buffered, drops the count snapshots after the two oldest.
    void EraseExtraStates(uint32_t count);

    uint32_t Size() const { return static_cast<uint32_t>(m_states.size()); }
    const MapStateMerger& GetMerger() const { return m_merger; }

private:
    void Store(const GameState& state);

    std::map<uint32_t, GameState> m_states;
    MapStateMerger m_merger;
    std::optional<uint32_t> m_newestTickAdded;
    std::optional<GameState> m_farAhead;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
