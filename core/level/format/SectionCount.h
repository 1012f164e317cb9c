#pragma once

#include "foundation/utilities/ByteReader.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Zaro {

// The u32 record count that opens a section, or none when the file stops before it. A count
// that the bytes left could not hold, at leastRecordSize bytes a record, is refused before
// any record is read.
std::optional<uint32_t> ReadSectionCount(Zavediduver::ByteReader& in, std::size_t leastRecordSize,
                                         const char* what);

} // namespace Zaro
