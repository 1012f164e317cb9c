#pragma once

#include "core/session/records/GameState.h"
#include "core/session/snapshots/MapStateDiffer.h"
#include "foundation/utilities/MultiClientCreator.h"

#include <cstdint>
#include <map>
#include <optional>

namespace Zaro {

// Keeps the last snapshots sent to each client and packs each new one as a delta against the
// one that client last acknowledged. Used on the server thread.
class GameStatePacker : public Zavediduver::MultiClientCreator {
public:
    static constexpr std::size_t MaxStoredStates = 100;

    // A client's entries appear on first use.
    void Create(unsigned int) override {}
    void Remove(unsigned int clientId) override { m_clients.erase(clientId); }

    // Keeps a copy under the state's tick unless that tick is held; beyond 100 the oldest
    // tick is dropped.
    void AddGameState(uint32_t clientId, const GameState& state);
    // Takes the acknowledgement when the store holds that tick; any other is ignored. Tick 0
    // is no acknowledgement: a client sends it before it has stored any snapshot.
    void SetLastAckedTick(uint32_t clientId, uint32_t tick);
    // The state to send: a delta on the acknowledged tick while the store still holds it,
    // else the complete state with base tick 0.
    GameState Pack(uint32_t clientId, const GameState& state);

    bool HasStoredTick(uint32_t clientId, uint32_t tick) const;
    std::size_t GetStoredCount(uint32_t clientId) const;

private:
    struct ClientStore {
        std::map<uint32_t, GameState> states; // by tick
        MapStateDiffer differ;
        std::optional<uint32_t> lastAckedTick;
    };

    std::map<uint32_t, ClientStore> m_clients;
};

} // namespace Zaro
