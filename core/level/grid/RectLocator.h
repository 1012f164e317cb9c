#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"

#include <vector>

namespace Zaro {

// Tells whether cells lie in one of the map's maximal free rectangles (cell units, corner at
// the low-x, low-y end).
class RectLocator {
public:
    explicit RectLocator(const std::vector<GeometryLib::Rect>& rects) : m_rects(rects) {}

    // Every rectangle covering the cell, in list order.
    std::vector<const GeometryLib::Rect*> FindRectAt(const GeometryLib::Point& cell) const;

    // True when the first cell and another one share a covering rectangle, which is copied into
    // `rect`; a single cell only needs to be covered and leaves `rect` unchanged.
    bool AreInSameRectangle(const std::vector<GeometryLib::Point>& cells,
                            GeometryLib::Rect& rect) const;

private:
    const std::vector<GeometryLib::Rect>& m_rects;
};

} // namespace Zaro
