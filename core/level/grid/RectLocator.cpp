/*
 * Linear scans over a list of rectangles that RectLocator refers to but does not own, so that list
 * must outlive the locator. The pointers from FindRectAt point into it and hold only until it
 * changes. AreInSameRectangle takes its candidates from the first cell alone, then tests the
 * others.
 */
#include "core/level/grid/RectLocator.h"

#include <algorithm>

namespace Zaro {

namespace {

// The far ends are 16-bit sums, as the rectangles were made for 16-bit cells.
bool Covers(const GeometryLib::Rect& rect, const GeometryLib::Point& cell) {
    // The end is exclusive: corner 2 with width 3 covers 2, 3 and 4, and a zero width covers
    // nothing.
    const auto endX = static_cast<int16_t>(rect.corner.x + static_cast<int16_t>(rect.width));
    const auto endY = static_cast<int16_t>(rect.corner.y + static_cast<int16_t>(rect.height));
    return rect.corner.x <= cell.x && cell.x < endX && rect.corner.y <= cell.y && cell.y < endY;
}

} // namespace

std::vector<const GeometryLib::Rect*>
RectLocator::FindRectAt(const GeometryLib::Point& cell) const {
    std::vector<const GeometryLib::Rect*> found;
    for (const GeometryLib::Rect& rect : m_rects) {
        if (Covers(rect, cell)) {
            found.push_back(&rect);
        }
    }
    return found;
}

bool RectLocator::AreInSameRectangle(const std::vector<GeometryLib::Point>& cells,
                                     GeometryLib::Rect& rect) const {
    if (cells.empty()) {
        return false;
    }
    const auto covering = FindRectAt(cells.front());
    if (covering.empty()) {
        return false;
    }
    if (cells.size() == 1) {
        return true;
    }
    for (const GeometryLib::Rect* candidate : covering) {
        // One match is enough: for cells A, B and C, a rectangle with A and C wins even if B lies
        // outside.
        const bool sharesCell =
            std::any_of(cells.begin() + 1, cells.end(),
                        [&](const GeometryLib::Point& cell) { return Covers(*candidate, cell); });
        if (sharesCell) {
            rect = *candidate;
            return true;
        }
    }
    return false;
}

} // namespace Zaro
