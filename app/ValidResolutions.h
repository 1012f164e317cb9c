#pragma once

#include <array>
#include <cstdint>
#include <utility>

// The resolution selector's choices, (width, height) in pixels, in the order it steps
// through them.
extern const std::array<std::pair<int32_t, int32_t>, 18> ValidResolutions;
