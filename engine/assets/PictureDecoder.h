#pragma once

#include "engine/assets/Image.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Scena {

// A picture file's pixels, or why there are none.
struct DecodedPicture {
    Image image;
    // Empty when the picture was read.
    std::string error;
};

// Reads PNG files with SDL2_image into premultiplied pixels. The bytes come from outside: the
// size the header claims is checked before anything of that size is allocated, and anything
// that is not a whole, readable PNG is an error, never a crash. Any thread may decode, several
// at once.
class PictureDecoder {
public:
    // The largest side a picture may have, in pixels.
    static constexpr uint32_t kMaxSide = 16384;

    // The signature, then the header chunk: its length, "IHDR", width and height.
    static constexpr std::size_t kHeaderBytes = 24;

    struct Header {
        uint32_t width = 0;
        uint32_t height = 0;
    };

    // The size in a PNG header, or nothing (with the reason) when the bytes do not start as
    // a PNG file or the size is zero or above kMaxSide.
    static std::optional<Header> readHeader(std::span<const uint8_t> bytes, std::string& error);
    static DecodedPicture decode(std::span<const uint8_t> bytes);
    // What stands in for a picture that could not be read: a magenta and black checkerboard
    // of 16 x 16 pixels, plainly not art.
    static Image placeholder();
};

} // namespace Scena
