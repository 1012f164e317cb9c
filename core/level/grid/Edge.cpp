/*
 * Classifies edges as horizontal or vertical within a small tolerance and intersects an
 * axis-aligned edge with another one through that edge's slope and intercept.
 */
#include "core/level/grid/Edge.h"

#include <cmath>

namespace GeometryLib {

namespace {

// An edge shorter than this on both axes counts as horizontal and vertical at once.
constexpr float kAxisTolerance = 0.01f;

} // namespace

bool Edge::IsHorizontal() const {
    return std::fabs(start.y - end.y) < kAxisTolerance;
}

bool Edge::IsVertical() const {
    return std::fabs(start.x - end.x) < kAxisTolerance;
}

bool Edge::GetIntersection(const Edge& other, FPoint& point) const {
    const bool horizontal = IsHorizontal();
    const bool vertical = IsVertical();
    const bool otherHorizontal = other.IsHorizontal();
    const bool otherVertical = other.IsVertical();
    if ((horizontal && otherHorizontal) || (vertical && otherVertical)) {
        return false;
    }
    // A vertical `other` may divide by zero here; the horizontal branch then takes its x and
    // leaves the slope unused.
    const float slope = (other.end.y - other.start.y) / (other.end.x - other.start.x);
    const float intercept = other.start.y - other.start.x * slope;
    if (horizontal) {
        const float y = start.y;
        // For y = 5 and `other` from (0, 1) to (4, 9), slope 2 and intercept 1 give x = 2.
        point = otherVertical ? FPoint(other.start.x, y) : FPoint((y - intercept) / slope, y);
        return true;
    }
    if (vertical) {
        const float x = start.x;
        point = otherHorizontal ? FPoint(x, other.start.y) : FPoint(x, x * slope + intercept);
        return true;
    }
    return false;
}

} // namespace GeometryLib
