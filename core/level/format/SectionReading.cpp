/*
 * Reads the word that opens a map section, or reports that the file has ended.
 */
#include "core/level/format/SectionReading.h"

namespace Zaro {

std::optional<uint32_t> ReadSectionWord(Zavediduver::ByteReader& in) {
    if (in.Remaining() < sizeof(uint32_t)) {
        // Stray bytes are consumed, so later sections find the input at its end.
        in.Skip(in.Remaining(), "end of file");
        return std::nullopt;
    }
    return in.Read<uint32_t>("section head");
}

} // namespace Zaro
