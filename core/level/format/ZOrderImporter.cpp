/*
 * Reads the z-order records of a map and appends them to the caller's vector in file order, after
 * checking the count against the bytes left.
 */
#include "core/level/format/ZOrderImporter.h"

#include "core/level/format/SectionReading.h"

#include <stdexcept>
#include <string>

namespace Zaro {

void ZOrderImporter::ImportFromStream(Zavediduver::ByteReader& in) {
    const std::optional<uint32_t> count = ReadSectionWord(in);
    if (!count) {
        return;
    }
    // Each record takes its size prefix and at least ten bytes.
    if (*count > in.Remaining() / 14) {
        // With 41 bytes left, 41 / 14 gives 2, so a count of 3 ends here.
        throw std::runtime_error("z-order section cannot hold " + std::to_string(*count) +
                                 " records in " + std::to_string(in.Remaining()) + " bytes");
    }
    for (uint32_t i = 0; i < *count; ++i) {
        const auto size = in.Read<uint32_t>("z-order record size");
        // Each record is read from its own frame, which keeps it from taking bytes of the next
        // one.
        Zavediduver::ByteReader record = in.Frame(size, "z-order record");
        m_zOrders.push_back(ZOrder::Deserialize(record));
    }
}

} // namespace Zaro
