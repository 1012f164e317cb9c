#pragma once

#include "foundation/geometry/Point.h"

#include <cstddef>
#include <vector>

namespace Zaro {

// The open list of the A* search: a binary min-heap of points keyed by their priority field.
// Its sift rules are fixed (rather than left to a standard-library heap) because they decide
// which of several equally cheap nodes is expanded first, and so which path a tap produces.
class OpenListHeap {
public:
    bool Empty() const { return m_points.empty(); }
    std::size_t Size() const { return m_points.size(); }
    const GeometryLib::Point& Top() const { return m_points.front(); }

    // The point rises while its parent's priority is strictly greater.
    void Push(const GeometryLib::Point& point);
    // Removes the top; the last point takes its place and sinks toward the child of smaller
    // priority (the left one on a tie) while that child's priority is not greater than its own.
    // The heap must not be empty.
    void Pop();

private:
    std::vector<GeometryLib::Point> m_points;
};

} // namespace Zaro
