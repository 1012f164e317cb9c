/*
 * Turns float colours into byte colours, clamping first so that 1.2 gives 255 instead of wrapping.
 */
#include "engine/base/Color.h"

#include <algorithm>
#include <cmath>

namespace Scena {

namespace {

uint8_t toByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Color4B Color4F::toBytes() const {
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

} // namespace Scena
