#pragma once

#include "core/session/records/InputData.h"
#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/Rect.h"

#include <ostream>

namespace GeometryLib {

// How GoogleTest prints the view's values in a failure, instead of their bytes.
inline void PrintTo(const FPoint& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

inline void PrintTo(const Point& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at (" << rect.corner.x << ", " << rect.corner.y
         << ")";
}

} // namespace GeometryLib

namespace Zaro {

inline void PrintTo(const InputData& input, std::ostream* out) {
    *out << "input " << static_cast<int>(input.kind) << " at ";
    GeometryLib::PrintTo(input.point, out);
}

} // namespace Zaro
