#pragma once

#include "core/session/records/GameState.h"
#include "core/session/snapshots/MapStateDiffer.h"
#include "core/session/snapshots/RecordBytesCache.h"
#include "core/session/snapshots/RecordDeltaCache.h"
#include "foundation/utilities/MultiClientCreator.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Zaro {

// Keeps the last snapshots sent to each client and packs each new one as a delta against the
// one that client last acknowledged. Used on the server thread.
class GameStatePacker : public Zavediduver::MultiClientCreator {
public:
    static constexpr std::size_t MaxStoredStates = 100;

    // A client's entries appear on first use.
    void Create(unsigned int) override {}
    void Remove(unsigned int clientId) override { m_clients.erase(clientId); }

    // Keeps the state's map state under its tick unless that tick is held (a delta needs
    // nothing else of it); beyond 100 the oldest tick is dropped. The map state shares its
    // records, so a stored snapshot costs its two tables of entries at most.
    void AddGameState(uint32_t clientId, const GameState& state);
    void AddMapState(uint32_t clientId, uint32_t tick, const MapState& mapState);
    // Takes the acknowledgement when the store holds that tick; any other is ignored. Tick 0
    // is no acknowledgement: a client sends it before it has stored any snapshot.
    void SetLastAckedTick(uint32_t clientId, uint32_t tick);
    // The state to send: a delta on the acknowledged tick while the store still holds it,
    // else the complete state with base tick 0.
    GameState Pack(uint32_t clientId, const GameState& state);
    // The map state part of Pack. Clients sent the same tables against the same acknowledged
    // snapshot share one delta.
    MapState PackMapState(uint32_t clientId, const MapState& mapState);

    // What the entries of a packed map state write, shared by the replies that send the same
    // tables; valid until the next call.
    RecordBytesCache::Entries WrittenEntries(const MapState& packed) { return m_written.Of(packed); }

    bool HasStoredTick(uint32_t clientId, uint32_t tick) const;
    std::size_t GetStoredCount(uint32_t clientId) const;

private:
    struct ClientStore {
        // Ascending tick; storage for the hundred is kept, so storing allocates nothing.
        std::vector<std::pair<uint32_t, MapState>> states;
        MapStateDiffer differ;
        std::optional<uint32_t> lastAckedTick;

        const MapState* Find(uint32_t tick) const;
    };

    std::map<uint32_t, ClientStore> m_clients;
    RecordDeltaCache m_trapDeltas;
    RecordDeltaCache m_elementDeltas;
    RecordBytesCache m_written;
};

} // namespace Zaro
