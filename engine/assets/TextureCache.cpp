#include "engine/assets/TextureCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/Texture2D.h"

#include <algorithm>

namespace Scena {

namespace {

std::optional<Size> loadFromFile(const std::string& path) {
    // The size stands in the picture's first chunk; the rest of the file is not needed.
    constexpr std::size_t kHeaderBytes = 24;
    return TextureCache::readPngSize(FileUtils::getInstance().getDataFromFile(path, kHeaderBytes));
}

} // namespace

TextureCache& TextureCache::getInstance() {
    // Never destroyed: the director's teardown at exit may still reach it.
    static TextureCache* cache = new TextureCache;
    return *cache;
}

TextureCache::TextureCache() : m_loader(loadFromFile) {}

TextureCache::~TextureCache() {
    removeAllTextures();
}

std::optional<Size> TextureCache::readPngSize(const std::vector<uint8_t>& bytes) {
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Signature, then the first chunk, which must be the header: length, "IHDR", width and
    // height as big-endian 32-bit numbers.
    if (bytes.size() < 24 ||
        !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()) ||
        !std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR")) {
        return std::nullopt;
    }
    auto read32 = [&](std::size_t at) {
        return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) |
               (uint32_t(bytes[at + 2]) << 8) | uint32_t(bytes[at + 3]);
    };
    const uint32_t width = read32(16), height = read32(20);
    if (width == 0 || height == 0 || width > 65536 || height > 65536) {
        return std::nullopt;
    }
    return Size(float(width), float(height));
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (Texture2D* cached = getTextureForKey(path)) {
        return cached;
    }
    const std::optional<Size> size = m_loader ? m_loader(path) : std::nullopt;
    if (!size) {
        return nullptr;
    }
    Texture2D* texture = Texture2D::create(path, *size);
    if (texture == nullptr) {
        return nullptr;
    }
    texture->retain();
    m_textures[path] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, Reply reply, const void* receiver) {
    if (Texture2D* cached = getTextureForKey(path)) {
        if (reply) {
            reply(cached);
        }
        return;
    }
    m_pending.push_back({path, std::move(reply), receiver, false});
}

void TextureCache::unbindImageAsync(const void* receiver) {
    std::erase_if(m_pending, [receiver](const Pending& p) { return p.receiver == receiver; });
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
    auto it = m_textures.find(path);
    return it == m_textures.end() ? nullptr : it->second;
}

void TextureCache::removeAllTextures() {
    for (auto& [path, texture] : m_textures) {
        texture->release();
    }
    m_textures.clear();
}

void TextureCache::setLoader(Loader loader) {
    m_loader = loader ? std::move(loader) : loadFromFile;
}

void TextureCache::releaseReplies(const std::string& path) {
    for (Pending& pending : m_pending) {
        if (pending.path == path) {
            pending.released = true;
        }
    }
}

void TextureCache::deliverReplies() {
    // A reply may ask for more pictures; those answer in a later frame.
    std::vector<Pending> ready;
    std::vector<Pending> waiting;
    for (Pending& pending : m_pending) {
        (m_hold && !pending.released ? waiting : ready).push_back(std::move(pending));
    }
    m_pending = std::move(waiting);
    for (Pending& pending : ready) {
        Texture2D* texture = addImage(pending.path);
        if (pending.reply) {
            pending.reply(texture);
        }
    }
}

} // namespace Scena
