/*
 * Reads and writes integer and float rectangles as width, height, then corner point, leaving the
 * point's bytes to its own class.
 */
#include "foundation/geometry/Rect.h"

namespace GeometryLib {

Rect Rect::Deserialize(Zavediduver::ByteReader& in) {
    const auto width = in.Read<uint32_t>("rectangle width");
    const auto height = in.Read<uint32_t>("rectangle height");
    // Width and height are already read, so the point takes the last 4 of the 12 bytes GetReadSize
    // promises.
    return Rect(width, height, Point::Deserialize(in));
}

void Rect::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(width);
    stream.WriteValue(height);
    corner.Serialize(stream);
}

FRect FRect::Deserialize(Zavediduver::ByteReader& in) {
    const auto width = in.Read<float>("float rectangle width");
    const auto height = in.Read<float>("float rectangle height");
    return FRect(width, height, FPoint::Deserialize(in));
}

void FRect::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(width);
    stream.WriteValue(height);
    origin.Serialize(stream);
}

} // namespace GeometryLib
