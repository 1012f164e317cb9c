#pragma once

#include "core/session/records/GameInstanceProperties.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <set>
#include <string>

namespace Zaro {

// One online game as the lobby and the game server describe it. Copied and moved as a value:
// the server, every client and the commands each hold their own.
class GameInstance : public Zavediduver::Serializable {
public:
    // Instance id, host id, flag, the address's u32 length and the u32 client-id count.
    static constexpr uint32_t OwnFixedSize = 17;

    static GameInstance Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    bool operator==(const GameInstance& other) const {
        return instanceId == other.instanceId && hostId == other.hostId && flag == other.flag &&
               serverAddress == other.serverAddress && clientIds == other.clientIds &&
               properties == other.properties;
    }

    uint32_t instanceId = 0;
    // The id under which the game server sends and receives every game command.
    uint32_t hostId = 0;
    uint8_t flag = 0; // the lobby server's; only carried
    // Host, a colon and the port in decimal; empty in the single-player session.
    std::string serverAddress;
    // Ordered, so that an instance always writes the same bytes.
    std::set<uint32_t> clientIds;
    GameInstanceProperties properties;
};

} // namespace Zaro
