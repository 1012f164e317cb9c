#pragma once

#include "engine/base/Geometry.h"

#include <vector>

namespace Scena {

// The part of its picture a progress timer shows, in fractions of the picture (0 to 1 from
// the lower-left corner).
class ProgressShape {
public:
    // A bar: along an axis of change rate r the shown share is 1 - r (1 - p), placed so that
    // the midpoint's fraction of the hidden share lies before it (midpoint 0 grows from the
    // left or bottom, 1 from the right or top).
    static Rect bar(float percentage, const Vec2& midpoint, const Vec2& changeRate);
    // A radial sweep clockwise from straight up around the midpoint: a fan whose first point
    // is the centre and whose others run along the picture's edge. Empty at 0 percent.
    static std::vector<Vec2> radial(float percentage, const Vec2& midpoint);
};

} // namespace Scena
