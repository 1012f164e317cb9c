/*
 * Defines the wire layout of the packet header: eight 4-byte fields and a 1-byte flag, 8 * 4 + 1 =
 * 33 bytes, which kSize must match. Deserialize and Serialize go through the fields in the same
 * order, so a change to one needs the same change in the other.
 */
#include "foundation/transport/OvoloHeader.h"

#include "foundation/utilities/BinaryStream.h"

namespace Nerio {

// The order of reads fixes each field's offset: source is at byte 20, length at 28 and reliable at
// 32. No value is checked here; callers judge the protocol and length themselves.
OvoloHeader OvoloHeader::Deserialize(Zavediduver::ByteReader& in) {
    OvoloHeader header;
    header.protocol = in.Read<uint32_t>("packet protocol");
    header.sequence = in.Read<uint32_t>("packet sequence");
    header.ack = in.Read<uint32_t>("packet ack");
    header.ackBits = in.Read<uint32_t>("packet ack bits");
    header.unused = in.Read<uint32_t>("packet unused field");
    header.source = in.Read<uint32_t>("packet source");
    header.destination = in.Read<uint32_t>("packet destination");
    header.length = in.Read<uint32_t>("packet length");
    header.reliable = in.Read<uint8_t>("packet reliable flag");
    return header;
}

// The reliable flag is compared by its raw value, so 1 and 2 differ here although NetworkFirewall
// treats both as reliable.
bool OvoloHeader::operator==(const OvoloHeader& other) const {
    return protocol == other.protocol && sequence == other.sequence && ack == other.ack &&
           ackBits == other.ackBits && unused == other.unused && source == other.source &&
           destination == other.destination && length == other.length && reliable == other.reliable;
}

void OvoloHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(protocol);
    stream.WriteValue(sequence);
    stream.WriteValue(ack);
    stream.WriteValue(ackBits);
    stream.WriteValue(unused);
    stream.WriteValue(source);
    stream.WriteValue(destination);
    stream.WriteValue(length);
    stream.WriteValue(reliable);
}

} // namespace Nerio
