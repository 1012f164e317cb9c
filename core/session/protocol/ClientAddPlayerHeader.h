#pragma once

#include "core/session/records/PlayerInfo.h"
#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/Point.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace Zaro {

// What the server tells each client about a player who joined: the record and where the
// player's unit stands, in whole map pixels.
class ClientAddPlayerHeader : public Zavediduver::Serializable {
public:
    ClientAddPlayerHeader() = default;
    ClientAddPlayerHeader(PlayerInfo player, GeometryLib::Point position)
        : player(std::move(player)), position(position) {}
    // The unit's float position, each coordinate truncated toward zero.
    ClientAddPlayerHeader(PlayerInfo player, const GeometryLib::FPoint& position)
        : ClientAddPlayerHeader(std::move(player), GeometryLib::FPointToPoint(position)) {}

    static ClientAddPlayerHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return player.GetReadSize() + 4; }

    bool operator==(const ClientAddPlayerHeader& other) const {
        return player == other.player && position == other.position;
    }

    PlayerInfo player;
    GeometryLib::Point position;
};

} // namespace Zaro
