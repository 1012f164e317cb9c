/*
 * Reads a section's record count, with a file that ends before the count told apart from a count
 * too large.
 */
#include "core/level/format/SectionCount.h"

#include "core/level/format/SectionReading.h"

namespace Zaro {

std::optional<uint32_t> ReadSectionCount(Zavediduver::ByteReader& in, std::size_t leastRecordSize,
                                         const char* what) {
    // ReadSectionWord also consumes the one to three bytes that may be left.
    if (in.Remaining() < sizeof(uint32_t)) {
        return ReadSectionWord(in);
    }
    return in.ReadCount(leastRecordSize, what);
}

} // namespace Zaro
