#pragma once

#include <cstdint>

namespace Zaro {

// The kind of a map element, trap, prop, scripted unit, in-map mode or plaque.
using MapElementID = uint32_t;

} // namespace Zaro
