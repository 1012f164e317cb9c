#include "engine/assets/TextureCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/EngineLog.h"

#include <algorithm>

namespace Scena {

namespace {

DecodedPicture loadFromFile(const std::string& path) {
    FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(path)) {
        return {Image(), "file not found"};
    }
    // One byte more than allowed tells a file at the limit from a larger one.
    const std::vector<uint8_t> bytes = files.getDataFromFile(path, TextureCache::kMaxFileBytes + 1);
    if (bytes.size() > TextureCache::kMaxFileBytes) {
        return {Image(),
                "file larger than " + std::to_string(TextureCache::kMaxFileBytes >> 20) + " MiB"};
    }
    return PictureDecoder::decode(bytes);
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

Texture2D* TextureCache::addImage(const std::string& path) {
    if (Texture2D* cached = getTextureForKey(path)) {
        return cached;
    }
    DecodedPicture decoded = m_loader(path);
    Texture2D* texture = nullptr;
    if (decoded.error.empty()) {
        texture = Texture2D::create(path, std::move(decoded.image));
        if (texture == nullptr) {
            decoded.error = "empty picture";
        }
    }
    if (texture == nullptr) {
        // Kept like a picture, so the error is said once and every later ask gets the same.
        logMessage(LogLevel::Error, "picture " + path + ": " + decoded.error);
        texture = Texture2D::createPlaceholder(path, decoded.error);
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
