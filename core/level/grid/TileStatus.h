#pragma once

#include <cstdint>

namespace Zaro {

// Walkability of one tile; one byte per tile in the grid and in the map file.
enum class TileStatus : uint8_t { Free = 0, Blocked = 1 };

// The file byte of a tile: 1 is a wall, any other value is walkable.
class TileStatusByteConverter {
public:
    static TileStatus ConvertByteToTileStatus(unsigned char byte) {
        return byte == 1 ? TileStatus::Blocked : TileStatus::Free;
    }
    static unsigned char ConvertTileStatusToByte(TileStatus status) {
        return status == TileStatus::Blocked ? 1 : 0;
    }
};

} // namespace Zaro
