#pragma once

#include "foundation/utilities/Command.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// What removes clients from the server: the simulation updater hands it the slow clients
// before each Execute.
class PlayersKicker : public Zavediduver::Command {
public:
    void SetClientIDs(std::vector<uint32_t> clientIds) { m_clientIds = std::move(clientIds); }
    const std::vector<uint32_t>& GetClientIDs() const { return m_clientIds; }

protected:
    PlayersKicker() = default;
    explicit PlayersKicker(std::vector<uint32_t> clientIds) : m_clientIds(std::move(clientIds)) {}

    std::vector<uint32_t> m_clientIds;
};

} // namespace Zaro
