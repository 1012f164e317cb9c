/*
 * Checks how RectLocator looks up cells in a list of rectangles that may overlap. FindRectAt
 * yields the rectangles covering one cell; AreInSameRectangle tells whether a list of cells shares
 * one and can report it through its second argument. Both tests use a 4 by 2 and a 2 by 5
 * rectangle that overlap in x 2 to 3, y 0 to 1.
 */
#include "core/level/grid/RectLocator.h"

#include <gtest/gtest.h>

namespace Zaro {
namespace {

using GeometryLib::Point;
using GeometryLib::Rect;

TEST(RectLocator, FindsEveryCoveringRectangleInListOrder) {
    const std::vector<Rect> rects{Rect(4, 2, Point(0, 0)), Rect(2, 5, Point(2, 0)),
                                  Rect(3, 3, Point(10, 10))};
    const RectLocator locator(rects);
    // Addresses are compared, so the locator must point into the caller's vector, which therefore
    // has to outlive the results.
    EXPECT_EQ(locator.FindRectAt(Point(3, 1)), (std::vector<const Rect*>{&rects[0], &rects[1]}));
    EXPECT_EQ(locator.FindRectAt(Point(3, 4)), (std::vector<const Rect*>{&rects[1]}));
    EXPECT_TRUE(locator.FindRectAt(Point(4, 5)).empty());
    EXPECT_TRUE(locator.FindRectAt(Point(-1, 0)).empty());
}

TEST(RectLocator, SameRectangleTest) {
    const std::vector<Rect> rects{Rect(4, 2, Point(0, 0)), Rect(2, 5, Point(2, 0))};
    const RectLocator locator(rects);
    const Rect untouched(9, 9, Point(9, 9));
    struct Row {
        const char* name;
        std::vector<Point> cells;
        bool same;
        Rect rect;
    };
    // Cell (3, 1) lies in both rectangles, so pairing it with (3, 4) must get past rects[0] to
    // find rects[1].
    const Row rows[] = {
        {"empty list", {}, false, untouched},
        {"single covered cell leaves the rectangle", {Point(1, 1)}, true, untouched},
        {"single uncovered cell", {Point(8, 8)}, false, untouched},
        {"both in the first rectangle", {Point(0, 0), Point(3, 1)}, true, rects[0]},
        {"second rectangle shared", {Point(3, 1), Point(3, 4)}, true, rects[1]},
        {"no shared rectangle", {Point(0, 0), Point(3, 4)}, false, untouched},
        {"first cell uncovered", {Point(8, 8), Point(0, 0)}, false, untouched},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Reset for each row, so a write to the output shows up even where the result is false.
        Rect found = untouched;
        EXPECT_EQ(locator.AreInSameRectangle(row.cells, found), row.same);
        EXPECT_EQ(found, row.rect);
    }
}

} // namespace
} // namespace Zaro
