/*
 * Paints a small sprite sheet in memory, then writes it as a PNG with a property list describing
 * its frames, and copies a system font beside them. The frame rectangles exist twice, as text in
 * the list and as numbers in the painting code, and the two must be changed together. Errors come
 * back as text, and the first one reported ends the work.
 */
#include "engine/render/sample/SampleAssets.h"

#include "engine/assets/Image.h"
#include "engine/assets/PngWriter.h"

#include <cmath>
#include <fstream>

namespace Scena::Sample {

namespace {

constexpr int kQuadWidth = 24;
constexpr int kQuadHeight = 16;

// Paints a rectangle from its top left pixel, right and bottom edges excluded. The caller keeps it
// inside the image. Alpha is always 255, so the colour is the same whether or not it is multiplied
// by alpha.
void fill(Image& image, int left, int top, int width, int height, const Color3B& color) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = color.r;
            p[1] = color.g;
            p[2] = color.b;
            p[3] = 255;
        }
    }
}

// Takes a pixel of the upright picture, v counted downwards. The quarters meet at u = 12 and v =
// 8, so (12, 7) is green and (11, 8) is blue.
Color3B quadColorAt(int u, int v) {
    const bool right = u >= kQuadWidth / 2, lower = v >= kQuadHeight / 2;
    if (lower) {
        return right ? SampleAssets::kYellow : SampleAssets::kBlue;
    }
    return right ? SampleAssets::kGreen : SampleAssets::kRed;
}

// The turned frame gives its rectangle as it lies in the sheet, 16 x 24, while its sourceSize
// stays that of the upright picture, 24 x 16.
constexpr const char* kPropertyList = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>quad.png</key>
        <dict>
            <key>frame</key><string>{{2,2},{24,16}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceSize</key><string>{24,16}</string>
        </dict>
        <key>quad_turned.png</key>
        <dict>
            <key>frame</key><string>{{30,2},{16,24}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><true/>
            <key>sourceSize</key><string>{24,16}</string>
        </dict>
        <key>swatch.png</key>
        <dict>
            <key>frame</key><string>{{50,2},{32,32}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceSize</key><string>{32,32}</string>
        </dict>
        <key>disc.png</key>
        <dict>
            <key>frame</key><string>{{86,2},{32,32}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceSize</key><string>{32,32}</string>
        </dict>
        <key>panel.png</key>
        <dict>
            <key>frame</key><string>{{2,38},{64,32}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceSize</key><string>{64,32}</string>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>textureFileName</key><string>sheet.png</string>
    </dict>
</dict>
</plist>
)";

} // namespace

std::string SampleAssets::write(const std::filesystem::path& root) {
    std::error_code failed;
    std::filesystem::create_directories(root / "sample", failed);
    std::filesystem::create_directories(root / "fonts", failed);
    if (failed) {
        return "cannot make " + root.string() + ": " + failed.message();
    }
    // Frames stand two pixels apart, so that filtering at a frame's edge meets no neighbour.
    Image sheet(128, 80);
    // Both copies are painted from the same source pixel. The upper left one, (0, 0), goes to (2,
    // 2) upright and to (45, 2) turned; the lower left one, (0, 15), goes to (2, 17) and (30, 2).
    for (int v = 0; v < kQuadHeight; ++v) {
        for (int u = 0; u < kQuadWidth; ++u) {
            fill(sheet, 2 + u, 2 + v, 1, 1, quadColorAt(u, v));
            // Turned clockwise: the picture's left column becomes the stored top row, read
            // from the right.
            fill(sheet, 30 + (kQuadHeight - 1 - v), 2 + u, 1, 1, quadColorAt(u, v));
        }
    }
    fill(sheet, 50, 2, 32, 32, kSwatch);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Distances run from pixel centres to the middle of the 32 x 32 frame. In row 16, x =
            // 2 lies 13.5 away and is painted, x = 1 lies 14.5 away and is not, so the disc is 28
            // pixels wide.
            const float dx = float(x) + 0.5f - 16.0f, dy = float(y) + 0.5f - 16.0f;
            if (std::sqrt(dx * dx + dy * dy) <= 14.0f) {
                fill(sheet, 86 + x, 2 + y, 1, 1, Color3B{255, 255, 255});
            }
        }
    }
    fill(sheet, 2, 38, 64, 32, kPanel);
    std::string error = PngWriter::write(sheet, (root / "sample/sheet.png").string());
    if (!error.empty()) {
        return error;
    }
    std::ofstream(root / kSheet) << kPropertyList;
    // Overwriting lets the same root be written again; without it a font already there would be an
    // error.
    std::filesystem::copy_file(kSystemFont, root / kFont,
                               std::filesystem::copy_options::overwrite_existing, failed);
    if (failed) {
        return std::string("cannot copy ") + kSystemFont + ": " + failed.message();
    }
    return {};
}

} // namespace Scena::Sample
