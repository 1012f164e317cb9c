#include "core/level/format/MapElementsImporter.h"

#include "core/level/format/RecordRefusal.h"
#include "core/level/format/SectionCount.h"

namespace Zaro {

namespace {

// A framed record: its size prefix and at least the 9-byte element head.
constexpr std::size_t kLeastFramedElement = 4 + 9;

} // namespace

void MapElementsImporter::ImportFromStream(Zavediduver::ByteReader& in) {
    const std::optional<uint32_t> count = ReadSectionCount(in, kLeastFramedElement, "map elements");
    if (!count) {
        return;
    }
    m_elements.reserve(m_elements.size() + *count);
    for (uint32_t i = 0; i < *count; ++i) {
        const RecordPlace place{"element", i, PeekFramedKind(in)};
        m_elements.push_back(NamingTheRecord(place, [&] { return m_factory.Create(in); }));
    }
}

} // namespace Zaro
