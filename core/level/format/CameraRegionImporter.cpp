/*
 * Reads regions and their transition areas from one size-prefixed section, appending to two lists
 * in step; an absent or empty section adds nothing.
 */
#include "core/level/format/CameraRegionImporter.h"

#include "core/level/format/SectionReading.h"
#include "foundation/utilities/Iterables.h"

namespace Zaro {

void CameraRegionImporter::ImportFromStream(Zavediduver::ByteReader& in) {
    const std::optional<uint32_t> size = ReadSectionWord(in);
    if (!size) {
        return;
    }
    Zavediduver::ByteReader section = in.Frame(*size, "camera-region section");
    // A section of size 0 has no region count to read.
    if (section.AtEnd()) {
        return;
    }
    // A region takes its rectangle and its transition count.
    const uint32_t count = section.ReadCount(16, "camera regions");
    for (uint32_t i = 0; i < count; ++i) {
        m_cameraRegions.regions.push_back(GeometryLib::Rect::Deserialize(section));
        // Added once per region, even one without transitions, so both lists grow together and
        // share an index.
        std::vector<TransitionRegion>& transitions = m_cameraRegions.transitions.emplace_back();
        Zavediduver::DeserializeValueSerializableIterable(section, transitions);
    }
}

} // namespace Zaro
