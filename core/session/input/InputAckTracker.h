#pragma once

#include "core/session/records/InputState.h"
#include "foundation/utilities/MultiClientCreator.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace Zaro {

// The server's record, per client, of the input ticks of that client's latest state request
// or input command: a resent state whose tick is here was applied already. A client's entry
// goes when the client is removed, so snapshots list only the clients in the game and a
// reused id starts afresh. Used on the server thread.
class InputAckTracker : public Zavediduver::MultiClientCreator {
public:
    using Ticks = std::map<uint32_t, std::set<uint32_t>>;

    // The states, in the given order, whose tick is not in the client's set.
    std::vector<InputState> DiffInputStates(uint32_t clientId,
                                            const std::vector<InputState>& states);
    // The client's set becomes exactly the ticks of these states.
    void ProcessInputStates(uint32_t clientId, const std::vector<InputState>& states);

    // Ascending client id, for the acknowledged ticks of every snapshot.
    const Ticks& GetRawTicks() const { return m_ticks; }
    void AddAckedInputTick(uint32_t clientId, uint32_t tick) { m_ticks[clientId].insert(tick); }
    bool HasInputTick(uint32_t clientId, uint32_t tick);
    std::vector<uint32_t> GetAckedTicks(uint32_t clientId);
    std::set<uint32_t>& GetAckedTicksSet(uint32_t clientId) { return m_ticks[clientId]; }

    // An entry is made by the client's first request.
    void Create(unsigned int /*clientId*/) override {}
    void Remove(unsigned int clientId) override { m_ticks.erase(clientId); }

private:
    Ticks m_ticks;
};

} // namespace Zaro
