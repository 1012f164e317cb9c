#pragma once

#include "core/level/events/DialogEntry.h"
#include "core/level/format/StreamImporter.h"

#include <cstdint>
#include <unordered_map>

namespace Zaro {

// Reads the dialogs section; of two entries with one number the first stays.
class DialogImporter : public Zavediduver::StreamImporter {
public:
    explicit DialogImporter(std::unordered_map<uint32_t, DialogEntry>& dialogs)
        : m_dialogs(dialogs) {}

    void ImportFromStream(Zavediduver::ByteReader& in) override;

private:
    std::unordered_map<uint32_t, DialogEntry>& m_dialogs;
};

} // namespace Zaro
