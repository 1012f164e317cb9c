/*
 * Checks the point conversions and the packed key: sign handling, set membership and the behaviour
 * of float truncation at and beyond the 16-bit limits.
 */
#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/Point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_set>

namespace GeometryLib {
namespace {

TEST(Point, KeyPacksXHighAndYLow) {
    EXPECT_EQ(Point(3, 5).GetKey(), 0x00030005u);
    // A negative y fills only the low half; were it sign-extended, its upper bits would overwrite
    // x.
    EXPECT_EQ(Point(2, -1).GetKey(), 0x0002FFFFu);
    EXPECT_EQ(Point::FromKey(0xFFFF0004u), Point(-1, 4));
}

TEST(Point, EqualPointsAreOneSetEntryHoweverBuilt) {
    Point withPriority(4, 7);
    withPriority.priority = 99;
    // 4.5 and 7.2 truncate to 4 and 7, so all four points hash and compare equal; the priority of
    // 99 must not split them.
    std::unordered_set<Point> set{Point(4, 7), FPointToPoint(FPoint(4.5f, 7.2f)), withPriority,
                                  Point::FromKey(0x00040007u)};
    EXPECT_EQ(set.size(), 1u);
}

struct TruncationRow {
    const char* name;
    float x, y;
    Point expected;
};

TEST(FPointToPoint, TruncatesTowardZeroAndIsTotal) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const TruncationRow rows[] = {
        {"truncation toward zero", 15.99f, -15.99f, Point(15, -15)},
        {"small negative goes to zero", 3.9f, -0.7f, Point(3, 0)},
        {"NaN gives zero", kNaN, kNaN, Point(0, 0)},
        {"beyond 16 bits saturates", 1e9f, -1e9f, Point(32767, -32768)},
        {"infinities saturate", kInf, -kInf, Point(32767, -32768)},
        {"exact limits", 32767.0f, -32768.0f, Point(32767, -32768)},
    };
    for (const TruncationRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Point p = FPointToPoint(FPoint(row.x, row.y));
        EXPECT_EQ(p, row.expected);
        EXPECT_EQ(p.priority, 0);
    }
}

TEST(PointToFPoint, ConvertsExactly) {
    // Both 16-bit limits fit a float's 24-bit significand, so exact comparison is right here.
    EXPECT_EQ(PointToFPoint(Point(-32768, 32767)), FPoint(-32768.0f, 32767.0f));
}

} // namespace
} // namespace GeometryLib
