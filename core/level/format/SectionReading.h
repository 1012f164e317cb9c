#pragma once

#include "foundation/utilities/ByteReader.h"

#include <cstdint>
#include <optional>

namespace Zaro {

// The leading u32 (size or count) of a map section. A file may stop between sections: with
// no whole word left the section is absent, so it and every later section stay empty.
std::optional<uint32_t> ReadSectionWord(Zavediduver::ByteReader& in);

} // namespace Zaro
