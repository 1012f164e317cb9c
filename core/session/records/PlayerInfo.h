#pragma once

#include "core/session/records/Character.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Iterables.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <string>

namespace Zaro {

// The platform a player plays on; 0 is not set, 5 is this system's own code. Other values
// come from the lobby and are carried unchanged.
using PlayerSystemPlatform = uint8_t;

// One player as the lobby, the game server and every client know it.
class PlayerInfo : public Zavediduver::Serializable {
public:
    // Client id, platform, the nickname's u32 length and the character.
    static constexpr uint32_t FixedSize = 12;

    PlayerInfo() = default;
    PlayerInfo(unsigned int clientId, PlayerSystemPlatform platform, const std::string& nickname)
        : clientId(clientId), platform(platform), nickname(nickname) {}

    static PlayerInfo Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override {
        return FixedSize + static_cast<uint32_t>(nickname.size());
    }

    bool operator==(const PlayerInfo& other) const {
        return clientId == other.clientId && platform == other.platform &&
               nickname == other.nickname && character == other.character;
    }

    uint32_t clientId = 0;
    PlayerSystemPlatform platform = 0;
    std::string nickname;
    Character character;
};

} // namespace Zaro

template <> struct Zavediduver::MinReadSize<Zaro::PlayerInfo> {
    static constexpr std::size_t kValue = Zaro::PlayerInfo::FixedSize;
};
