/*
 * Checks the geometry behind progress displays as plain numbers, without a renderer. Both shapes
 * live in a unit square with y pointing up: a radial sweep yields a fan of points, a bar yields a
 * rectangle.
 */
#include "engine/render/ProgressShape.h"

#include <gtest/gtest.h>

namespace Scena {
namespace {

struct RadialCase {
    const char* name;
    float percentage;
    Vec2 midpoint;
    // The midpoint first, then the points along the square's edge in clockwise order; empty when
    // there is nothing to show.
    std::vector<Vec2> fan;
};

TEST(ProgressShapes, ARadialSweepRunsClockwiseFromStraightUpAlongTheEdge) {
    // In the 60 % row the last x is 0.5 - 0.36327 = 0.13673, left of the middle. With the midpoint
    // in a corner, straight up runs along the left edge, so the sweep passes a single corner
    // before 90 degrees.
    const RadialCase rows[] = {
        {"nothing at 0", 0, Vec2(0.5f, 0.5f), {}},
        {"a quarter ends at the middle of the right edge",
         25,
         Vec2(0.5f, 0.5f),
         {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}}},
        {"three fifths pass two corners and end on the bottom edge",
         60,
         Vec2(0.5f, 0.5f),
         // 216 degrees: 36 past straight down, tan 36 = 0.72654.
         {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0}, {0.5f - 0.5f * 0.72654f, 0}}},
        {"everything comes back to the top",
         100,
         Vec2(0.5f, 0.5f),
         {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {0.5f, 1}}},
        {"around a corner midpoint", 25, Vec2(0, 0), {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
    };
    for (const RadialCase& row : rows) {
        const std::vector<Vec2> fan = ProgressShape::radial(row.percentage, row.midpoint);
        // Stops at a wrong count, because the loop below indexes both lists by the size of one.
        ASSERT_EQ(fan.size(), row.fan.size()) << row.name;
        for (std::size_t i = 0; i < fan.size(); ++i) {
            EXPECT_NEAR(fan[i].x, row.fan[i].x, 1e-5f) << row.name << ", point " << i;
            EXPECT_NEAR(fan[i].y, row.fan[i].y, 1e-5f) << row.name << ", point " << i;
        }
    }
}

// A side with rate 1 shrinks to the percentage, and one with rate 0 keeps its full length of 1.
// The origin is the midpoint times the empty part: from the right 1 * (1 - 0.4) = 0.6, from the
// middle 0.5 * (1 - 0.5) = 0.25.
TEST(ProgressShapes, ABarGrowsFromItsMidpointAlongItsChangeRate) {
    const struct {
        const char* name;
        float percentage;
        Vec2 midpoint;
        Vec2 rate;
        Rect shown;
    } rows[] = {
        {"from the left", 40, Vec2(0, 0.5f), Vec2(1, 0), Rect(0, 0, 0.4f, 1)},
        {"from the right", 40, Vec2(1, 0.5f), Vec2(1, 0), Rect(0.6f, 0, 0.4f, 1)},
        {"from the middle both ways", 50, Vec2(0.5f, 0.5f), Vec2(1, 1),
         Rect(0.25f, 0.25f, 0.5f, 0.5f)},
        {"upwards from the bottom", 25, Vec2(0, 0), Vec2(0, 1), Rect(0, 0, 1, 0.25f)},
        {"percentages beyond 100 show it whole", 150, Vec2(0, 0), Vec2(1, 1), Rect(0, 0, 1, 1)},
    };
    for (const auto& row : rows) {
        const Rect shown = ProgressShape::bar(row.percentage, row.midpoint, row.rate);
        EXPECT_NEAR(shown.origin.x, row.shown.origin.x, 1e-5f) << row.name;
        EXPECT_NEAR(shown.origin.y, row.shown.origin.y, 1e-5f) << row.name;
        EXPECT_NEAR(shown.size.width, row.shown.size.width, 1e-5f) << row.name;
        EXPECT_NEAR(shown.size.height, row.shown.size.height, 1e-5f) << row.name;
    }
}

} // namespace
} // namespace Scena
