// Decodes the bytes as a picture file, as the texture cache does with every picture asset:
// a decoded picture is never larger than the side limit, its pixels fill it exactly and are
// premultiplied; anything else is an error text. Nothing may crash, read beyond the bytes or
// allocate what a header claims before the claim is checked.
#include "engine/assets/PictureDecoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Scena::PictureDecoder;
    const Scena::DecodedPicture decoded = PictureDecoder::decode({data, size});
    if (!decoded.error.empty()) {
        if (!decoded.image.pixels.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    const Scena::Image& image = decoded.image;
    if (image.width <= 0 || image.height <= 0 || uint32_t(image.width) > PictureDecoder::kMaxSide ||
        uint32_t(image.height) > PictureDecoder::kMaxSide ||
        image.pixels.size() != std::size_t(image.width) * std::size_t(image.height) * 4u) {
        __builtin_trap();
    }
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        const uint8_t alpha = image.pixels[i + 3];
        if (image.pixels[i] > alpha || image.pixels[i + 1] > alpha || image.pixels[i + 2] > alpha) {
            __builtin_trap();
        }
    }
    return 0;
}
