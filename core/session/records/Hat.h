#pragma once

#include <cstdint>

namespace Zaro {

// The hat a character wears, 0 to 31; 0 is no hat. Stored as its number, one byte.
enum class Hat : uint8_t {};

} // namespace Zaro
