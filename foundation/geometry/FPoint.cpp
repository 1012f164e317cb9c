/*
 * Reads, writes and converts float points; narrowing to 16 bits goes through one function that
 * gives a defined result for every float.
 */
#include "foundation/geometry/FPoint.h"

#include <cmath>
#include <limits>

namespace GeometryLib {

FPoint FPoint::Deserialize(Zavediduver::ByteReader& in) {
    // Read into locals because argument evaluation order is unspecified; x must be taken from the
    // stream first.
    const float x = in.Read<float>("float point x");
    const float y = in.Read<float>("float point y");
    return FPoint(x, y);
}

void FPoint::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(x);
    stream.WriteValue(y);
}

int16_t TruncateToInt16(float value) {
    // NaN compares false with both bounds and would reach the cast below, which is undefined for
    // it.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr float kMin = std::numeric_limits<int16_t>::min();
    constexpr float kMax = std::numeric_limits<int16_t>::max();
    if (value <= kMin) {
        return std::numeric_limits<int16_t>::min();
    }
    if (value >= kMax) {
        return std::numeric_limits<int16_t>::max();
    }
    return static_cast<int16_t>(value);
}

Point FPointToPoint(const FPoint& point) {
    return Point(TruncateToInt16(point.x), TruncateToInt16(point.y));
}

FPoint PointToFPoint(const Point& point) {
    return FPoint(static_cast<float>(point.x), static_cast<float>(point.y));
}

} // namespace GeometryLib
