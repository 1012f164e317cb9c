#pragma once

#include "core/session/records/PlayerInfo.h"
#include "foundation/geometry/Point.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace Zaro {

// What the host tells the game server about a joining player: where to spawn the unit, and
// the player's record.
class AddPlayerHeader : public Zavediduver::Serializable {
public:
    // Where the new unit starts. The byte is carried as it came; SpawnAs reads it.
    enum class SpawnType : uint8_t {
        DefaultSpawn = 0, // the level's default spawn cell
        OnFirstUnit = 1,  // on the unit at index 0 of the server's units
        AtPosition = 2,   // at the header's spawn position
        AtCheckpoint = 3, // at the nearest checkpoint
    };

    // The spawn type byte and the u32 position.
    static constexpr uint32_t OwnSize = 5;

    AddPlayerHeader() = default;
    AddPlayerHeader(uint8_t spawnType, GeometryLib::Point spawnPosition, PlayerInfo player)
        : spawnType(spawnType), spawnPosition(spawnPosition), player(std::move(player)) {}

    static AddPlayerHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return OwnSize + player.GetReadSize(); }

    // Every byte other than 1, 2 and 3 spawns at the default cell.
    SpawnType SpawnAs() const;

    bool operator==(const AddPlayerHeader& other) const {
        return player == other.player && spawnType == other.spawnType &&
               spawnPosition == other.spawnPosition;
    }

    uint8_t spawnType = 0;
    GeometryLib::Point spawnPosition; // map pixels
    PlayerInfo player;
};

} // namespace Zaro
