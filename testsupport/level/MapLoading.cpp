/*
 * Wraps the caller's bytes in a reader and runs one importer over them, which fills `components`
 * through the reference it was given.
 */
#include "testsupport/level/MapLoading.h"

#include "core/level/format/MapComponentsImporter.h"

namespace Zaro {

void ImportMap(const Zavediduver::Buffer& bytes, MapComponents& components) {
    MapComponentsImporter importer(components);
    Zavediduver::ByteReader in(bytes);
    importer.ImportFromStream(in);
}

} // namespace Zaro
