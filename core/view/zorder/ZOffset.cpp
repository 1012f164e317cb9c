#include "core/view/zorder/ZOffset.h"

#include "foundation/geometry/FPoint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Zaro {

namespace {

// The float nearest to 2000 / 7: a row's height spans 285 z values.
constexpr float kRowSpan = 285.71429f;

} // namespace

int GetZOffset(float y, int tileSize) {
    if (tileSize <= 0 || !std::isfinite(y)) {
        return 0;
    }
    // Beyond the 32-bit range floats are whole numbers anyway, so holding y there changes
    // no offset a map can have and keeps the conversion defined.
    const float held = std::clamp(y, -2147483520.0f, 2147483520.0f);
    const auto whole = static_cast<int32_t>(held);
    const float above = held - static_cast<float>(tileSize * (whole / tileSize));
    // A y on the map lies within its row, so this holds nothing back; a far-off one is held
    // to a row's span, and its sum with a row's z-order stays in range.
    const float span =
        std::clamp(above / static_cast<float>(tileSize) * kRowSpan, -kRowSpan, kRowSpan);
    return -static_cast<int>(span);
}

int RowOfPosition(float y, int tileSize) {
    if (tileSize <= 0) {
        return 0;
    }
    return GeometryLib::TruncateToInt16(y / static_cast<float>(tileSize));
}

int AddZOrderOffset(int z, int64_t offset) {
    const int64_t sum = static_cast<int64_t>(z) + offset;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace Zaro
