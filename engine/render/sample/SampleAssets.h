#pragma once

#include "engine/base/Color.h"

#include <filesystem>
#include <string>

namespace Scena::Sample {

// A small sprite sheet and a font, written into an asset root, so that the renderer's tests,
// its benchmark and the scene viewer have pictures whose every pixel is known. The sheet is
// made here pixel by pixel; the font is DejaVu Sans from the Debian package fonts-dejavu-core.
//
// Frames of "sample/sheet.plist" (on "sample/sheet.png", 128 x 80):
//   "quad.png"         24 x 16: quarters red (upper left), green (upper right), blue (lower
//                      left) and yellow (lower right)
//   "quad_turned.png"  the same picture, stored in the sheet turned a quarter turn clockwise
//   "swatch.png"       32 x 32 of kSwatch
//   "disc.png"         32 x 32: a white disc of radius 14, transparent around it
//   "panel.png"        64 x 32 of kPanel
class SampleAssets {
public:
    static constexpr const char* kSheet = "sample/sheet.plist";
    static constexpr const char* kFont = "fonts/DejaVuSans.ttf";
    static constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr Color3B kRed{220, 40, 40};
    static constexpr Color3B kGreen{40, 200, 70};
    static constexpr Color3B kBlue{50, 80, 220};
    static constexpr Color3B kYellow{240, 220, 50};
    static constexpr Color3B kSwatch{200, 100, 50};
    static constexpr Color3B kPanel{60, 200, 210};

    // Writes the files under `root`; an empty text on success, else what failed.
    static std::string write(const std::filesystem::path& root);
};

} // namespace Scena::Sample
