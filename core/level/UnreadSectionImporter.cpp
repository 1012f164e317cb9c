/*
 * Lets an import pass over a section it cannot parse, provided the section is empty or the stream
 * ends before it; otherwise it throws.
 */
#include "core/level/UnreadSectionImporter.h"

#include "core/level/SectionReading.h"

#include <stdexcept>

namespace Zaro {

void UnreadSectionImporter::ImportFromStream(Zavediduver::ByteReader& in) {
    const std::optional<uint32_t> first = ReadSectionWord(in);
    if (!first) {
        return;
    }
    bool empty = *first == 0;
    for (uint32_t i = 1; i < m_leadingWords; ++i) {
        // The read stands left of && so that it still runs, and consumes its word, after an
        // earlier non-zero one.
        empty = in.Read<uint32_t>("section head") == 0 && empty;
    }
    if (!empty) {
        throw std::runtime_error("map file holds " + m_sectionName +
                                 ", which this reader cannot load");
    }
}

} // namespace Zaro
