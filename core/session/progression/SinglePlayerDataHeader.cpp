/*
 * Reads and writes the save file's 268-byte head in one fixed order: three u32 fields (12 bytes),
 * then 256 reserved bytes. Deserialize compares neither version nor magic with the constants, so a
 * header with foreign values comes back like any other.
 */
#include "core/session/progression/SinglePlayerDataHeader.h"

#include "foundation/utilities/BinaryStream.h"

#include <array>

namespace Zaro {

SinglePlayerDataHeader SinglePlayerDataHeader::Deserialize(Zavediduver::ByteReader& in) {
    SinglePlayerDataHeader header;
    header.version = in.Read<uint32_t>("save file version");
    header.magic = in.Read<uint32_t>("save file magic");
    header.recordSize = in.Read<uint32_t>("save file record size");
    in.Skip(ReservedSize, "save file reserved bytes");
    return header;
}

void SinglePlayerDataHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(version);
    stream.WriteValue(magic);
    stream.WriteValue(recordSize);
    // The empty braces zero the array; without them, leftover stack bytes would go into the save
    // file.
    const std::array<unsigned char, ReservedSize> reserved{};
    stream.Write(reserved.data(), ReservedSize);
}

} // namespace Zaro
