// Reads a sprite sheet's frame list as the frame cache reads one from the assets: an XML
// property list of frames and metadata. Malformed text, absurd numbers or deep nesting are
// refusals that add nothing; nothing may crash, read beyond the text or leak.
#include "engine/ReleasePool.h"
#include "engine/SpriteFrameCache.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scena::SpriteFrameCache& cache = Scena::SpriteFrameCache::getInstance();
    const std::string contents(reinterpret_cast<const char*>(data), size);
    const bool added = cache.addSpriteFramesWithContents(contents, "2D/sheet.plist");
    if (!added && cache.size() != 0) {
        __builtin_trap();
    }
    cache.removeSpriteFrames();
    // As at the end of a frame: what the reader created and nobody kept goes now.
    Scena::ReleasePool::instance().drain();
    return 0;
}
