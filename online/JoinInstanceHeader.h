#pragma once

#include "core/session/records/PlayerInfo.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <string>

namespace ZaroLobby {

// The request to join a running game by its instance id.
class JoinInstanceHeader : public Zavediduver::Serializable {
public:
    static JoinInstanceHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    uint32_t instanceId = 0;
    Zaro::PlayerSystemPlatform platform = 0;
    std::string nickname;
    // Empty for none. Never written to the log.
    std::string password;
};

} // namespace ZaroLobby
