/*
 * Reads the dialog entries of one section into a map keyed by dialog number, after checking that
 * the claimed count can fit.
 */
#include "core/level/format/DialogImporter.h"

#include "core/level/format/SectionReading.h"

#include <stdexcept>
#include <string>

namespace Zaro {

void DialogImporter::ImportFromStream(Zavediduver::ByteReader& in) {
    const std::optional<uint32_t> size = ReadSectionWord(in);
    if (!size) {
        return;
    }
    // The count stands between the size and the frame, so the size covers the entries alone.
    const auto count = in.Read<uint32_t>("dialog count");
    Zavediduver::ByteReader section = in.Frame(*size, "dialogs section");
    // An entry takes at least 16 bytes.
    if (count > section.Size() / 16) {
        // The division rounds down: 100 bytes allow 6 entries, and 7 are refused.
        throw std::runtime_error("dialogs section of " + std::to_string(*size) +
                                 " bytes cannot hold " + std::to_string(count) + " entries");
    }
    for (uint32_t i = 0; i < count; ++i) {
        DialogEntry entry = DialogEntry::Deserialize(section);
        const uint32_t number = entry.dialogNumber;
        m_dialogs.emplace(number, std::move(entry));
    }
}

} // namespace Zaro
