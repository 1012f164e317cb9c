#pragma once

#include "core/level/StreamImporter.h"

#include <cstdint>
#include <string>

namespace Zaro {

// Stands in for a section whose records this build cannot read yet: reads its leading words
// and accepts the section only when they are all zero (an empty section).
class UnreadSectionImporter : public Zavediduver::StreamImporter {
public:
    UnreadSectionImporter(std::string sectionName, uint32_t leadingWords)
        : m_sectionName(std::move(sectionName)), m_leadingWords(leadingWords) {}

    void ImportFromStream(Zavediduver::ByteReader& in) override;

private:
    std::string m_sectionName;
    uint32_t m_leadingWords;
};

} // namespace Zaro
