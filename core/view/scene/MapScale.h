#pragma once

namespace Zaro {

// The map node's scale, and the divisor of the camera's viewport: the map is drawn a quarter
// larger than its pixels.
inline constexpr float g_mapScale = 1.25f;

} // namespace Zaro
