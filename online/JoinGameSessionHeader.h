#pragma once

#include "core/session/records/PlayerInfo.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <string>

namespace ZaroLobby {

// The request to join a story session by number. The screens fill the player with client id 0.
class JoinGameSessionHeader : public Zavediduver::Serializable {
public:
    static JoinGameSessionHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    uint32_t sessionNumber = 0;
    Zaro::PlayerInfo player;
    // Empty for none. Never written to the log.
    std::string password;
};

} // namespace ZaroLobby
