/*
 * Draws a plate with newly drawn random corners on each call, while its content size stays the
 * plain rectangle, so placing it does not depend on the shifts.
 */
#include "ui/platform/TextHelper.h"

#include "engine/nodes/DrawNode.h"
#include "foundation/utilities/EasyRandom.h"

#include <vector>

namespace {

constexpr float kWidth = 840.0f;
constexpr float kHeight = 180.0f;
constexpr float kBorderWidth = 5.0f;
constexpr float kJitterLow = 5.0f;
constexpr float kJitterHigh = 20.0f;
constexpr Scena::Color4F kPlate{1.0f, 1.0f, 1.0f, 200.0f / 255.0f};

} // namespace

Scena::DrawNode* TextHelper::CreateTextFieldBackground() {
    Scena::DrawNode* plate = Scena::DrawNode::create(2.0f);
    if (plate == nullptr) {
        return nullptr;
    }
    float r[8];
    for (float& offset : r) {
        offset = Zavediduver::EasyRandom::RandFloat(kJitterLow, kJitterHigh);
    }
    // Each pair in r shifts one corner in x and y: r[4] = 10 and r[5] = 8 put the upper right one
    // at (850, 188).
    const std::vector<Scena::Vec2> corners = {
        {r[0], r[1]},
        {r[2], r[3] + kHeight},
        {r[4] + kWidth, r[5] + kHeight},
        {r[6] + kWidth, r[7]},
    };
    plate->drawPolygon(corners, kPlate, kBorderWidth, kPlate);
    plate->setContentSize(Scena::Size(kWidth, kHeight));
    plate->setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
    return plate;
}
