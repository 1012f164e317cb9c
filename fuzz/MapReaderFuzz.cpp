// Reads arbitrary bytes as a whole map file. A bad file must end in an exception from the
// reader, never in a crash, a read past the end or unbounded memory.
#include "core/level/format/MapComponentsImporter.h"

#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Zaro::MapComponents map;
    try {
        Zaro::MapComponentsImporter importer(map);
        Zavediduver::ByteReader in(data, size);
        importer.ImportFromStream(in);
    } catch (const std::exception&) {
        // Refusing the file is the expected outcome for most inputs.
    }
    return 0;
}
