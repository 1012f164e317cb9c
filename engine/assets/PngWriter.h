#pragma once

#include "engine/assets/Image.h"

#include <string>

namespace Scena {

// Writes pixels as a PNG file with SDL2_image, undoing the premultiplication (a file keeps
// straight alpha).
class PngWriter {
public:
    // An empty text on success, else why the file could not be written.
    static std::string write(const Image& image, const std::string& path);
};

} // namespace Scena
