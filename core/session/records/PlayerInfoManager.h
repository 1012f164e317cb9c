#pragma once

#include "core/session/records/PlayerInfo.h"
#include "foundation/utilities/MultiClientCreator.h"

#include <cstdint>
#include <map>

namespace Zaro {

// One player record per client id, inside the game server and inside every game client.
// Used only on the thread of the server or client that owns it. References handed out stay
// valid until their record is removed.
class PlayerInfoManager : public Zavediduver::MultiClientCreator {
public:
    // Adds a record for a new id; an id that has one keeps it untouched.
    void Create(unsigned int clientId) override;
    void Remove(unsigned int clientId) override;

    bool HasPlayerInfo(uint32_t clientId) const { return m_records.contains(clientId); }
    // Throws std::runtime_error "no such player info" for an id without a record.
    PlayerInfo& GetPlayerInfo(uint32_t clientId);
    uint32_t GetCount() const { return static_cast<uint32_t>(m_records.size()); }
    // Ascending client id.
    const std::map<uint32_t, PlayerInfo>& GetRaw() const { return m_records; }

    // With nicknames on, new records are named "Player#" and their id.
    void EnableNicknames() { m_nicknames = true; }
    void DisableNicknames() { m_nicknames = false; }

private:
    std::map<uint32_t, PlayerInfo> m_records;
    bool m_nicknames = false;
};

} // namespace Zaro
