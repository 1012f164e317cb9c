#pragma once

#include "core/session/records/GameInstance.h"
#include "core/session/records/PlayerInfo.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <string>

namespace ZaroLobby {

// The lobby handing out a game: the joining player as the lobby names it (this is how the
// client learns its id), a text the client keeps but does not use, and the game.
class QuickJoinHeader : public Zavediduver::Serializable {
public:
    static QuickJoinHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    Zaro::PlayerInfo player;
    std::string text;
    Zaro::GameInstance instance;
};

} // namespace ZaroLobby
