#pragma once

#include <cstdint>
#include <optional>

namespace GameScenesTesting {

// The first story floor after floor 0 whose map the build does not ship (every floor before
// it is shipped); none when all are. The last floor, which no next floor follows, is not asked.
std::optional<uint32_t> FirstUnshippedFloor();

} // namespace GameScenesTesting
