#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Zaro {

// Bytes that cannot be a map at all: the header, the first record, claims more bytes than
// the file holds (a text file's first letters read as a size of a gigabyte or more).
class NotAMapFile : public std::runtime_error {
public:
    NotAMapFile() : std::runtime_error("not a map file") {}
};

// The first record of a map file: the default spawn point and the map's name.
class MapHeader : public Zavediduver::Serializable {
public:
    MapHeader() = default;
    MapHeader(uint32_t reserved, GeometryLib::Point spawnPoint, std::string mapName)
        : reserved(reserved), spawnPoint(spawnPoint), mapName(std::move(mapName)) {}

    // The record bytes after the size prefix.
    static MapHeader Deserialize(Zavediduver::ByteReader& in);
    // The size-prefixed record at the start of a file; an empty input is "bad map header", a
    // size beyond the input NotAMapFile.
    static MapHeader ReadIStream(Zavediduver::ByteReader& in);

    // Writes the record without its size prefix.
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    bool operator==(const MapHeader& other) const {
        return reserved == other.reserved && spawnPoint == other.spawnPoint &&
               mapName == other.mapName;
    }

    // Kept and written back unchanged; nothing interprets it.
    uint32_t reserved = 0;
    // In map pixels.
    GeometryLib::Point spawnPoint;
    std::string mapName;
};

} // namespace Zaro
