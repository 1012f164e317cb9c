/*
 * Reads and writes transition areas as a target number followed by a rectangle, and tests points
 * against camera rectangles.
 */
#include "core/level/presentation/CameraRegions.h"

namespace Zaro {

TransitionRegion TransitionRegion::Deserialize(Zavediduver::ByteReader& in) {
    // Read in its own statement because the evaluation order of constructor arguments is
    // unspecified, and the number precedes the rectangle.
    const auto targetRegion = in.Read<uint32_t>("transition target region");
    return TransitionRegion(targetRegion, GeometryLib::Rect::Deserialize(in));
}

void TransitionRegion::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(targetRegion);
    area.Serialize(stream);
}

bool IsInCameraRect(const GeometryLib::Rect& rect, const GeometryLib::FPoint& point) {
    const double left = rect.corner.x;
    const double top = rect.corner.y;
    return left <= point.x && point.x < left + rect.width && top - rect.height <= point.y &&
           point.y < top;
}

} // namespace Zaro
