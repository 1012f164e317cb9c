#pragma once

#include "foundation/utilities/Buffer.h"

#include <cstddef>
#include <istream>

namespace Zaro {

// Far above any map the game ships; a stream longer than this is not a map.
inline constexpr std::size_t MaxMapBytes = 64u << 20;

// The bytes of a map stream, read in chunks so that memory follows what arrives. Throws
// std::runtime_error "map stream too long" past MaxMapBytes.
Zavediduver::Buffer ReadMapStream(std::istream& in);

} // namespace Zaro
