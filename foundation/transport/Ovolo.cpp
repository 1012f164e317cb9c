/*
 * Reads and writes a whole packet as a header followed directly by its payload.
 */
#include "foundation/transport/Ovolo.h"

#include "foundation/utilities/BinaryStream.h"

namespace Nerio {

Ovolo Ovolo::Deserialize(Zavediduver::ByteReader& in) {
    Ovolo packet;
    packet.header = OvoloHeader::Deserialize(in);
    // The header has to be read first, since its length field says how many payload bytes to take.
    const unsigned char* bytes = in.Take(packet.header.length, "packet payload");
    packet.payload = Zavediduver::Buffer(bytes, bytes + packet.header.length);
    return packet;
}

void Ovolo::Serialize(Zavediduver::BinaryStream& stream) const {
    header.Serialize(stream);
    // Writes the payload's real size, not header.length, so the two must agree for Deserialize to
    // read the packet back.
    stream.Write(payload.data(), static_cast<unsigned int>(payload.size()));
}

} // namespace Nerio
