#include "tools/MapFile.h"

#include "core/session/local/MapStream.h"

#include <fstream>
#include <system_error>

namespace Zaro {

Zavediduver::Buffer ReadMapFile(const std::filesystem::path& path) {
    // A folder opens as a file on some systems and only fails once read.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        throw MapFileError("is a folder, not a map file");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw MapFileError("could not open map file");
    }
    Zavediduver::Buffer bytes;
    try {
        bytes = ReadMapStream(file);
    } catch (const std::runtime_error& tooLong) {
        throw MapFileError(tooLong.what());
    }
    if (file.bad()) {
        throw MapFileError("could not read map file");
    }
    return bytes;
}

} // namespace Zaro
