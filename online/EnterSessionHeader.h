#pragma once

#include "core/session/records/PlayerInfo.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"
#include "online/GameSession.h"

#include <cstdint>

namespace ZaroLobby {

// The lobby placing the player in a story session, under the id and name the lobby gives it.
class EnterSessionHeader : public Zavediduver::Serializable {
public:
    static EnterSessionHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    Zaro::PlayerInfo player;
    GameSession session;
};

} // namespace ZaroLobby
