#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Scena {

// Pixels in memory: rows from the top, four bytes a pixel (red, green, blue, alpha), the
// colour already multiplied by the alpha, as the renderer blends it.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Image() = default;
    // Transparent black.
    Image(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h) * 4u) {}

    uint8_t* pixel(int x, int y) { return pixels.data() + (std::size_t(y) * width + x) * 4u; }
    const uint8_t* pixel(int x, int y) const {
        return pixels.data() + (std::size_t(y) * width + x) * 4u;
    }
};

} // namespace Scena
