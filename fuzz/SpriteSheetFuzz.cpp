// Reads the bytes as every picture-asset reader does: a sprite sheet's frame list as an XML
// property list and as a plain manifest, and a picture file's header for its size (the whole
// decode has its own target). Malformed
// text, absurd numbers or deep nesting are refusals that add nothing; nothing may crash, read
// beyond the bytes or leak.
#include "engine/assets/PictureDecoder.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/ReleasePool.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scena::SpriteFrameCache& cache = Scena::SpriteFrameCache::getInstance();
    const std::string contents(reinterpret_cast<const char*>(data), size);
    const bool added = cache.addSpriteFramesWithContents(contents, "2D/sheet.plist");
    if (!added && cache.size() != 0) {
        __builtin_trap();
    }
    cache.removeSpriteFrames();
    if (!cache.addSpriteFramesWithManifest(contents, "2D/sheet.png") && cache.size() != 0) {
        __builtin_trap();
    }
    cache.removeSpriteFrames();
    std::string error;
    const auto header = Scena::PictureDecoder::readHeader({data, size}, error);
    if (header && (header->width == 0 || header->height == 0 ||
                   header->width > Scena::PictureDecoder::kMaxSide ||
                   header->height > Scena::PictureDecoder::kMaxSide)) {
        __builtin_trap();
    }
    // As at the end of a frame: what the reader created and nobody kept goes now.
    Scena::ReleasePool::instance().drain();
    return 0;
}
