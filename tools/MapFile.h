#pragma once

#include "foundation/utilities/Buffer.h"

#include <filesystem>
#include <stdexcept>

namespace Zaro {

// A map file the tools cannot take the bytes of; the text says why.
class MapFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of a map file, read through the bounded map stream as the game reads a map, so a
// file of any size, or a device that never ends, costs no more memory than the longest map.
// Throws MapFileError for a folder, a file that cannot be opened or read, and one longer than
// any map ("map stream too long").
Zavediduver::Buffer ReadMapFile(const std::filesystem::path& path);

} // namespace Zaro
