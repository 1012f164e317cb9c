#pragma once

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace Zaro {

// Size of a map in pixels and the edge of its square tiles in pixels.
class MapProperties : public Zavediduver::Serializable {
public:
    MapProperties() = default;
    MapProperties(uint32_t width, uint32_t height, uint32_t tileSize)
        : width(width), height(height), tileSize(tileSize) {}

    static MapProperties Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 12; }

    bool operator==(const MapProperties& other) const {
        return width == other.width && height == other.height && tileSize == other.tileSize;
    }

    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t tileSize = 0;
};

// Throws std::runtime_error unless a grid of these properties can be built and addressed with
// 16-bit cells: a tile size from 1 to 32767, width and height whole multiples of it and at
// most 32767 pixels.
void ValidateMapProperties(const MapProperties& properties);

} // namespace Zaro
