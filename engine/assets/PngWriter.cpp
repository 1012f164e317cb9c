/*
 * Checks that the buffer matches the stated size, divides alpha out of a copy and hands that copy
 * to SDL2_image, returning a failure at any step as text.
 */
#include "engine/assets/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>

namespace Scena {

std::string PngWriter::write(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != std::size_t(image.width) * std::size_t(image.height) * 4u) {
        return "no pixels to write";
    }
    Image straight = image;
    // Rounds to nearest: 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128. Alpha 0 is skipped
    // because it would divide by zero, and 255 needs no change.
    for (std::size_t i = 0; i < straight.pixels.size(); i += 4) {
        const unsigned alpha = straight.pixels[i + 3];
        for (std::size_t c = 0; c < 3 && alpha != 0 && alpha != 255; ++c) {
            straight.pixels[i + c] =
                uint8_t(std::min(255u, (straight.pixels[i + c] * 255u + alpha / 2) / alpha));
        }
    }
    // The surface borrows the copy's pixels, so the copy must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(straight.pixels.data(), straight.width, straight.height,
                                           32, straight.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return std::string("cannot wrap the pixels: ") + SDL_GetError();
    }
    const int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        return "cannot write " + path + ": " + SDL_GetError();
    }
    return {};
}

} // namespace Scena
