/*
 * Passes one reader through the importers in the order they were added, each starting where the
 * last one stopped.
 */
#include "core/level/format/SequencedMapImporter.h"

namespace Zaro {

void SequencedMapImporter::ImportFromStream(Zavediduver::ByteReader& in) {
    for (Zavediduver::StreamImporter* importer : m_importers) {
        importer->ImportFromStream(in);
    }
}

} // namespace Zaro
