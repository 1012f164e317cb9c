#pragma once

#include "foundation/geometry/FPoint.h"

namespace GeometryLib {

// A line segment; intersections treat it as its infinite line.
class Edge {
public:
    Edge() = default;
    Edge(FPoint start, FPoint end) : start(start), end(end) {}

    bool IsHorizontal() const;
    bool IsVertical() const;

    // Where the lines of this axis-aligned edge and `other` cross. False when both are
    // horizontal or both vertical, or when this edge is not axis-aligned.
    bool GetIntersection(const Edge& other, FPoint& point) const;

    FPoint start;
    FPoint end;
};

} // namespace GeometryLib
