#pragma once

#include "core/level/format/StreamImporter.h"

#include <vector>

namespace Zaro {

// Runs its readers one after the other over the same input.
class SequencedMapImporter : public Zavediduver::StreamImporter {
public:
    // The reader is not owned and must outlive this importer.
    void AddImporter(Zavediduver::StreamImporter* importer) { m_importers.push_back(importer); }
    void ImportFromStream(Zavediduver::ByteReader& in) override;

private:
    std::vector<Zavediduver::StreamImporter*> m_importers;
};

} // namespace Zaro
