/*
 * Turns a percentage into the shown part of a picture, as a rectangle for bars and as the points
 * of a triangle fan for radial sweeps. Percentages and midpoints outside their range are clamped,
 * so the results stay within the unit square.
 */
#include "engine/render/ProgressShape.h"

#include <algorithm>
#include <cmath>

namespace Scena {

namespace {

constexpr float kPi = 3.14159265358979f;

// Angle of a direction, clockwise from straight up, from 0 to 2 pi.
float clockwiseFromUp(float dx, float dy) {
    // The arguments are swapped from the usual y, x order, which measures from up instead of from
    // the right: (1, 0) gives a quarter turn.
    float angle = std::atan2(dx, dy);
    return angle < 0.0f ? angle + 2.0f * kPi : angle;
}

// Where a ray from `centre` at that angle leaves the unit square.
Vec2 edgePoint(const Vec2& centre, float angle) {
    const float dx = std::sin(angle), dy = std::cos(angle);
    float reach = 1e9f;
    if (dx > 1e-6f) {
        reach = std::min(reach, (1.0f - centre.x) / dx);
    } else if (dx < -1e-6f) {
        reach = std::min(reach, -centre.x / dx);
    }
    if (dy > 1e-6f) {
        reach = std::min(reach, (1.0f - centre.y) / dy);
    } else if (dy < -1e-6f) {
        reach = std::min(reach, -centre.y / dy);
    }
    return Vec2(std::clamp(centre.x + dx * reach, 0.0f, 1.0f),
                std::clamp(centre.y + dy * reach, 0.0f, 1.0f));
}

} // namespace

Rect ProgressShape::bar(float percentage, const Vec2& midpoint, const Vec2& changeRate) {
    const float p = std::clamp(percentage / 100.0f, 0.0f, 1.0f);
    auto axis = [p](float middle, float rate, float& start, float& length) {
        // At p 0.25 with rate 1 and middle 0.5, length is 0.25 and start 0.375; rate 0 always
        // shows the whole axis.
        length = 1.0f - std::clamp(rate, 0.0f, 1.0f) * (1.0f - p);
        start = std::clamp(middle, 0.0f, 1.0f) * (1.0f - length);
    };
    Rect shown;
    axis(midpoint.x, changeRate.x, shown.origin.x, shown.size.width);
    axis(midpoint.y, changeRate.y, shown.origin.y, shown.size.height);
    return shown;
}

std::vector<Vec2> ProgressShape::radial(float percentage, const Vec2& midpoint) {
    const float p = std::clamp(percentage / 100.0f, 0.0f, 1.0f);
    if (p <= 0.0f) {
        return {};
    }
    const Vec2 centre(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
    const float sweep = p * 2.0f * kPi;
    std::vector<Vec2> fan{centre, edgePoint(centre, 0.0f)};
    // The corners the sweep passes, in the order it meets them.
    std::vector<std::pair<float, Vec2>> corners;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        const float angle = clockwiseFromUp(corner.x - centre.x, corner.y - centre.y);
        // At 50 percent around (0.5, 0.5) the corners (1, 1) and (1, 0) pass, and the fan ends at
        // (0.5, 0). A corner exactly at the sweep's end is left out, since the last edge point
        // already lands there.
        if (angle > 0.0f && angle < sweep) {
            corners.emplace_back(angle, corner);
        }
    }
    std::sort(corners.begin(), corners.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [angle, corner] : corners) {
        fan.push_back(corner);
    }
    fan.push_back(edgePoint(centre, sweep));
    return fan;
}

} // namespace Scena
