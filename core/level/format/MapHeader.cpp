/*
 * Reads and writes the header record that opens a map file; ReadIStream handles the size prefix
 * and Deserialize the fields inside it.
 */
#include "core/level/format/MapHeader.h"

#include "foundation/utilities/Iterables.h"

#include <stdexcept>

namespace Zaro {

MapHeader MapHeader::Deserialize(Zavediduver::ByteReader& in) {
    const auto reserved = in.Read<uint32_t>("map header reserved word");
    const GeometryLib::Point spawnPoint = GeometryLib::Point::Deserialize(in);
    std::string mapName = in.ReadString("map name");
    return MapHeader(reserved, spawnPoint, std::move(mapName));
}

MapHeader MapHeader::ReadIStream(Zavediduver::ByteReader& in) {
    if (in.AtEnd()) {
        throw std::runtime_error("bad map header");
    }
    const auto size = in.Read<uint32_t>("map header size");
    // Tested before Frame so that an impossible size surfaces as NotAMapFile, which a caller can
    // tell from other read errors.
    if (size > in.Remaining()) {
        throw NotAMapFile();
    }
    Zavediduver::ByteReader record = in.Frame(size, "map header");
    return Deserialize(record);
}

void MapHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(reserved);
    spawnPoint.Serialize(stream);
    Zavediduver::SerializeTypeIterable(stream, mapName);
}

uint32_t MapHeader::GetReadSize() const {
    // The 12 is 4 bytes each for the reserved word, the spawn point and the name's length; a
    // three-letter name gives 15.
    return 12 + static_cast<uint32_t>(mapName.size());
}

} // namespace Zaro
