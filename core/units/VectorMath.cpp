/*
 * Computes the lengths, directions and limits of the movement model, treating the zero vector and
 * f32 overflow apart from the ordinary case.
 */
#include "core/units/VectorMath.h"

#include <cmath>

namespace Zaro {

float Length(const GeometryLib::FPoint& v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

GeometryLib::FPoint Direction(const GeometryLib::FPoint& v) {
    const float length = Length(v);
    // Dividing by a zero length would give NaN.
    if (length == 0.0f) {
        return GeometryLib::FPoint();
    }
    return GeometryLib::FPoint(v.x / length, v.y / length);
}

bool IsInsideDeadBand(const GeometryLib::FPoint& v) {
    // Judged per component, so (0.19, 0.19) is inside although its length is about 0.27.
    return v.x > -0.2f && v.x < 0.2f && v.y > -0.2f && v.y < 0.2f;
}

GeometryLib::FPoint limit(const GeometryLib::FPoint& v, float L) {
    const float length = Length(v);
    // Tested before the dead band, so a tiny vector within the limit survives: (0.1, 0) is kept
    // for L = 1 but becomes zero for L = 0.05.
    if (L >= length) {
        return v;
    }
    if (IsInsideDeadBand(v)) {
        return GeometryLib::FPoint();
    }
    if (std::isinf(length) && std::isfinite(v.x) && std::isfinite(v.y)) {
        // The squares overflowed (a huge push from map data): scale in double, which holds
        // them, rather than turn the vector into NaN.
        const double x = v.x;
        const double y = v.y;
        const double wide = std::sqrt(x * x + y * y);
        return GeometryLib::FPoint(static_cast<float>(x * L / wide),
                                   static_cast<float>(y * L / wide));
    }
    // For example, (30, 40) limited to 10 becomes (6, 8).
    return GeometryLib::FPoint(v.x * L / length, v.y * L / length);
}

GeometryLib::FPoint Rotate(const GeometryLib::FPoint& v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return GeometryLib::FPoint(v.x * c - v.y * s, v.x * s + v.y * c);
}

} // namespace Zaro
