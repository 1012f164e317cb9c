#include "core/level/format/MapProperties.h"

#include <stdexcept>
#include <string>

namespace Zaro {

MapProperties MapProperties::Deserialize(Zavediduver::ByteReader& in) {
    const auto width = in.Read<uint32_t>("map width");
    const auto height = in.Read<uint32_t>("map height");
    const auto tileSize = in.Read<uint32_t>("tile size");
    return MapProperties(width, height, tileSize);
}

void MapProperties::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(width);
    stream.WriteValue(height);
    stream.WriteValue(tileSize);
}

void ValidateMapProperties(const MapProperties& properties) {
    // Points and cells are 16-bit, so a larger map could not be addressed.
    constexpr uint32_t kLargestSide = 32767;
    const std::string size = std::to_string(properties.width) + " x " +
                             std::to_string(properties.height) + " with tile size " +
                             std::to_string(properties.tileSize);
    if (properties.tileSize == 0) {
        throw std::runtime_error("bad map properties: tile size 0 (" + size + ")");
    }
    // Only an empty map passes the checks below with such a tile, and its cell arithmetic
    // (signed 32-bit divisions, 16-bit steps) would come out wrong.
    if (properties.tileSize > kLargestSide) {
        throw std::runtime_error("bad map properties: tile size above 32767 (" + size + ")");
    }
    if (properties.width > kLargestSide || properties.height > kLargestSide) {
        throw std::runtime_error("bad map properties: map larger than 32767 pixels (" + size + ")");
    }
    if (properties.width % properties.tileSize != 0 ||
        properties.height % properties.tileSize != 0) {
        throw std::runtime_error("bad map properties: size not a multiple of the tile size (" +
                                 size + ")");
    }
}

} // namespace Zaro
