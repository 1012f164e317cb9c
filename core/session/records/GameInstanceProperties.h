#pragma once

#include "core/session/records/PlayerInfo.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zaro {

// A game's settings as the lobby made them, and its player list in the order players were
// added. The option bytes belong to the lobby server and are only carried.
class GameInstanceProperties : public Zavediduver::Serializable {
public:
    // Map hash, player limit, the two option bytes and the two u32 counts.
    static constexpr uint32_t FixedSize = 18;
    static constexpr uint32_t DefaultPlayerLimit = 16;

    static GameInstanceProperties Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    bool operator==(const GameInstanceProperties& other) const {
        return mapHash == other.mapHash && playerLimit == other.playerLimit &&
               firstOption == other.firstOption && secondOption == other.secondOption &&
               password == other.password && players == other.players;
    }

    uint32_t mapHash = 0; // the level's key in the map catalogue
    uint32_t playerLimit = DefaultPlayerLimit;
    uint8_t firstOption = 0;
    uint8_t secondOption = 0;
    std::string password;
    std::vector<PlayerInfo> players;
};

} // namespace Zaro
