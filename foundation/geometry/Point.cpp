/*
 * Converts integer points to two byte forms: the packed key used on the wire, and the wider image
 * used in plain value lists, which also carries the priority.
 */
#include "foundation/geometry/Point.h"

#include <array>

namespace GeometryLib {

Point Point::Deserialize(Zavediduver::ByteReader& in) {
    return FromKey(in.Read<uint32_t>("point"));
}

Point Point::FromKey(uint32_t key) {
    // The narrowing casts restore the sign: key 0x0002FFFF gives x 2 and y -1.
    return Point(static_cast<int16_t>(key >> 16), static_cast<int16_t>(key & 0xFFFF));
}

void Point::Serialize(Zavediduver::BinaryStream& stream) const { stream.WriteValue(GetKey()); }

} // namespace GeometryLib

namespace Zavediduver {

void PlainValue<GeometryLib::Point>::Write(BinaryStream& stream, const GeometryLib::Point& point) {
    const std::array<unsigned char, 8> unused{};
    stream.Write(unused.data(), 8);
    stream.WriteValue(point.x);
    stream.WriteValue(point.y);
    stream.WriteValue(point.GetKey());
    stream.WriteValue(point.priority);
    stream.Write(unused.data(), 4);
}

GeometryLib::Point PlainValue<GeometryLib::Point>::Read(ByteReader& in) {
    // Fields are taken in the order Write puts them: 8 + 2 + 2 + 4 + 4 + 4 bytes, which must add
    // up to kSize.
    in.Skip(8, "point image head");
    const auto x = in.Read<int16_t>("point image x");
    const auto y = in.Read<int16_t>("point image y");
    GeometryLib::Point point(x, y);
    in.Skip(4, "point image key");
    point.priority = in.Read<int32_t>("point image priority");
    in.Skip(4, "point image tail");
    return point;
}

} // namespace Zavediduver
