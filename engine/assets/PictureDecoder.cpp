#include "engine/assets/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <memory>
#include <mutex>

namespace Scena {

namespace {

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t bigEndian32(std::span<const uint8_t> bytes, std::size_t at) {
    return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) |
           (uint32_t(bytes[at + 2]) << 8) | uint32_t(bytes[at + 3]);
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Whether every chunk lies whole within the bytes, up to the end chunk. The PNG reader is
// handed only such files: SDL2_image's reader ignores a short read, so a chunk that claims
// more bytes than the file holds would have it read the same stale bytes without end.
bool chunksFit(std::span<const uint8_t> bytes, std::string& error) {
    std::size_t at = std::size(kSignature);
    while (bytes.size() - at >= 12) {
        const uint32_t length = bigEndian32(bytes, at);
        // The format keeps lengths below 2^31.
        if (length > 0x7FFFFFFFu || bytes.size() - at - 12 < length) {
            error = "truncated PNG data";
            return false;
        }
        const bool end = std::equal(bytes.begin() + std::ptrdiff_t(at) + 4,
                                    bytes.begin() + std::ptrdiff_t(at) + 8,
                                    reinterpret_cast<const uint8_t*>("IEND"));
        at += 12 + std::size_t(length);
        if (end) {
            return true;
        }
    }
    error = "truncated PNG data";
    return false;
}

} // namespace

std::optional<PictureDecoder::Header> PictureDecoder::readHeader(std::span<const uint8_t> bytes,
                                                                 std::string& error) {
    const std::size_t signatureBytes = std::min(bytes.size(), std::size(kSignature));
    if (bytes.empty() || !std::equal(bytes.begin(), bytes.begin() + signatureBytes, kSignature)) {
        error = "not a PNG file";
        return std::nullopt;
    }
    if (bytes.size() < kHeaderBytes) {
        error = "truncated PNG header";
        return std::nullopt;
    }
    if (bigEndian32(bytes, 8) != 13 || !std::equal(bytes.begin() + 12, bytes.begin() + 16,
                                                   reinterpret_cast<const uint8_t*>("IHDR"))) {
        error = "PNG file without its header chunk";
        return std::nullopt;
    }
    const Header header{bigEndian32(bytes, 16), bigEndian32(bytes, 20)};
    if (header.width == 0 || header.height == 0) {
        error = "PNG header gives an empty picture";
        return std::nullopt;
    }
    if (header.width > kMaxSide || header.height > kMaxSide) {
        error = "PNG header claims " + std::to_string(header.width) + " x " +
                std::to_string(header.height) + " pixels, more than " + std::to_string(kMaxSide) +
                " on a side";
        return std::nullopt;
    }
    return header;
}

DecodedPicture PictureDecoder::decode(std::span<const uint8_t> bytes) {
    DecodedPicture out;
    const std::optional<Header> header = readHeader(bytes, out.error);
    if (!header) {
        return out;
    }
    if (bytes.size() > std::size_t(SDL_MAX_SINT32)) {
        out.error = "PNG file too large to read";
        return out;
    }
    if (!chunksFit(bytes, out.error)) {
        return out;
    }
    // The PNG reader starts its library on every call; started once here first, later calls
    // on other threads only see it started.
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG); });
    // Only the PNG reader is asked, never the guessing loader: other formats have headers
    // that no checksum guards.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        out.error = std::string("cannot read the bytes: ") + SDL_GetError();
        return out;
    }
    SDL_ClearError();
    SurfacePointer decoded(IMG_LoadPNG_RW(stream));
    SDL_RWclose(stream);
    if (!decoded) {
        const std::string why = SDL_GetError();
        out.error = "cannot decode the PNG data" + (why.empty() ? std::string() : ": " + why);
        return out;
    }
    if (uint32_t(decoded->w) != header->width || uint32_t(decoded->h) != header->height) {
        out.error = "decoded size differs from the header";
        return out;
    }
    // A picture with an alpha channel decodes in the order wanted already; only others are
    // converted, which would hold the picture once more.
    SurfacePointer rgba;
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32) {
        rgba = std::move(decoded);
    } else {
        rgba.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        decoded.reset();
    }
    if (!rgba) {
        out.error = std::string("cannot convert the pixels: ") + SDL_GetError();
        return out;
    }
    Image image(rgba->w, rgba->h);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* from = source + std::size_t(y) * std::size_t(rgba->pitch);
        uint8_t* to = image.pixel(0, y);
        for (int x = 0; x < image.width; ++x, from += 4, to += 4) {
            const unsigned alpha = from[3];
            // Rounded, so that opaque pixels keep their colour exactly.
            to[0] = uint8_t((from[0] * alpha + 127u) / 255u);
            to[1] = uint8_t((from[1] * alpha + 127u) / 255u);
            to[2] = uint8_t((from[2] * alpha + 127u) / 255u);
            to[3] = uint8_t(alpha);
        }
    }
    out.image = std::move(image);
    return out;
}

Image PictureDecoder::placeholder() {
    constexpr int kSide = 16;
    constexpr int kCell = 4;
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
            uint8_t* p = image.pixel(x, y);
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    return image;
}

} // namespace Scena
