#pragma once

#include "core/level/format/MapMetadata.h"
#include "core/session/records/PlayerInfo.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <string>

namespace ZaroLobby {

// The request for a custom game, or for a story floor's game of the current session.
class CreateGameHeader : public Zavediduver::Serializable {
public:
    static CreateGameHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    uint32_t maxPlayerCount = 0;
    Zaro::MapMetadata map;
    Zaro::PlayerInfo player;
    // Empty for none. Never written to the log.
    std::string password;
};

} // namespace ZaroLobby
