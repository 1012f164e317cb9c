/*
 * Tries each tile as the low corner of a rectangle, widens it column by column while tracking the
 * tallest free height, and keeps only rectangles that cannot grow by a column or row on any side.
 * That test reports each maximal rectangle once, from its own corner.
 */
#include "content/floors/MaximalRectangles.h"

namespace Zaro {

std::vector<GeometryLib::Rect> FindMaximalFreeRectangles(const std::vector<uint8_t>& blocked,
                                                         uint32_t columns, uint32_t rows) {
    // Signed coordinates let callers probe column or row -1. Anything off the map counts as
    // blocked, and the bounds are tested before indexing.
    const auto isFree = [&](int64_t column, int64_t row) {
        return column >= 0 && row >= 0 && column < columns && row < rows &&
               blocked[static_cast<std::size_t>(row * columns + column)] == 0;
    };
    const auto spanFree = [&](int64_t column, int64_t firstRow, int64_t height) {
        for (int64_t row = firstRow; row < firstRow + height; ++row) {
            if (!isFree(column, row)) {
                return false;
            }
        }
        return true;
    };
    const auto rowFree = [&](int64_t row, int64_t firstColumn, int64_t width) {
        for (int64_t column = firstColumn; column < firstColumn + width; ++column) {
            if (!isFree(column, row)) {
                return false;
            }
        }
        return true;
    };
    std::vector<GeometryLib::Rect> found;
    for (int64_t y = 0; y < rows; ++y) {
        for (int64_t x = 0; x < columns; ++x) {
            // Carried from width to width, since a wider rectangle can never be taller.
            int64_t height = rows - y;
            for (int64_t width = 1; x + width <= columns && height > 0; ++width) {
                // The tallest free rectangle of this width standing on (x, y).
                int64_t h = 0;
                while (h < height && rowFree(y + h, x, width)) {
                    ++h;
                }
                height = h;
                if (height == 0) {
                    break;
                }
                // With 3 columns, 2 rows and only (2, 1) blocked, corner (0, 0) skips 1 x 2, which
                // grows right, and keeps 2 x 2 and 3 x 1.
                const bool grows = spanFree(x - 1, y, height) || spanFree(x + width, y, height) ||
                                   rowFree(y - 1, x, width) || rowFree(y + height, x, width);
                if (!grows) {
                    found.emplace_back(
                        static_cast<uint32_t>(width), static_cast<uint32_t>(height),
                        GeometryLib::Point(static_cast<int16_t>(x), static_cast<int16_t>(y)));
                }
            }
        }
    }
    return found;
}

} // namespace Zaro
