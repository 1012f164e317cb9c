/*
 * Loads pictures once per path and keeps them, with a placeholder kept in the same way for one
 * that failed. Direct, preloaded and queued requests all end in addDecoded, which checks the size,
 * creates the texture and stores it. Only the loader runs on worker threads; the texture map, the
 * uploader and the replies are handled on the calling thread, and the map has no lock. Queued
 * requests wait until deliverReplies is called.
 */
#include "engine/assets/TextureCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/EngineLog.h"

#include <SDL_thread.h>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace Scena {

namespace {

// Each decode holds a picture two or three times over while it converts; more at once would
// raise the peak memory more than they shorten the start.
constexpr std::size_t kMaxDecoders = 4;

// The default loader. Workers call it in parallel, so it touches no state of the cache and reports
// failure as text in the result.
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
    // A placeholder counts as cached too, so a picture that failed is not read again.
    if (Texture2D* cached = getTextureForKey(path)) {
        return cached;
    }
    return addDecoded(path, m_loader(path));
}

void TextureCache::preloadImages(const std::vector<std::string>& paths) {
    std::vector<std::string> wanted;
    for (const std::string& path : paths) {
        // Drops cached paths and repeats. addDecoded overwrites its map entry without releasing
        // it, so a path must not reach it twice.
        if (getTextureForKey(path) == nullptr &&
            std::find(wanted.begin(), wanted.end(), path) == wanted.end()) {
            wanted.push_back(path);
        }
    }
    // Each worker takes the next picture not yet taken and marks its slot done; this thread
    // takes the slots in order, each once it is done.
    std::vector<DecodedPicture> decoded(wanted.size());
    // Guarded by the mutex even though workers write different slots: vector<bool> packs its flags
    // into shared words.
    std::vector<bool> done(wanted.size(), false);
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic counter gives each index to one worker. With three pictures the values 0, 1
        // and 2 are work, and a worker that draws 3 or more ends.
        for (std::size_t at = next++; at < wanted.size(); at = next++) {
            DecodedPicture picture;
            // An exception leaving a thread's function would end the program. Turned into an error
            // text it still fills the slot, which the waiting loop below depends on.
            try {
                picture = m_loader(wanted[at]);
            } catch (const std::exception& error) {
                picture = {Image(), error.what()};
            }
            // Locked only for the hand-over; the decoding above runs in parallel.
            std::lock_guard lock(mutex);
            decoded[at] = std::move(picture);
            done[at] = true;
            finished.notify_all();
        }
        // The decoder's error texts live in SDL's per-thread storage, which SDL frees by
        // itself only on threads it made.
        SDL_TLSCleanup();
    };
    // hardware_concurrency may return 0 when unknown, hence the floor of one. Ten pictures on
    // eight cores use min(10, 8, 4) = 4 threads; an empty list starts none.
    const std::size_t threads = std::min<std::size_t>(
        {wanted.size(), std::max(1u, std::thread::hardware_concurrency()), kMaxDecoders});
    // Declared after everything the workers use by reference: jthread joins when destroyed, and
    // locals are destroyed in reverse order, so the threads are finished before the mutex and the
    // slots go.
    std::vector<std::jthread> workers;
    for (std::size_t i = 0; i < threads; ++i) {
        workers.emplace_back(work);
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        DecodedPicture picture;
        {
            std::unique_lock lock(mutex);
            finished.wait(lock, [&] { return done[i]; });
            // Moved out under the lock, so that creating and uploading the texture below do not
            // hold up the workers.
            picture = std::move(decoded[i]);
        }
        Texture2D* texture = addDecoded(wanted[i], std::move(picture));
        if (m_uploader) {
            m_uploader(*texture);
        }
    }
}

void TextureCache::restorePixels(Texture2D& texture) {
    DecodedPicture decoded = m_loader(texture.getPath());
    const Size& size = texture.getContentSize();
    // The texture keeps the size recorded at load, so a file that has since changed its size
    // cannot be used in its place.
    if (decoded.error.empty() &&
        (float(decoded.image.width) != size.width || float(decoded.image.height) != size.height)) {
        decoded.error = "changed its size since it was loaded";
    }
    if (!decoded.error.empty()) {
        logMessage(LogLevel::Error, "picture " + texture.getPath() + ": " + decoded.error);
        // Only the pixels become the placeholder's; the texture keeps its recorded size and its
        // error text.
        decoded.image = PictureDecoder::placeholder();
    }
    texture.restorePixels(std::move(decoded.image));
}

// Judges a picture by its first bytes, without decoding it. Null means there is no objection, and
// the picture may still fail when it is loaded; otherwise the result is the cached placeholder.
// Works on files directly and does not go through a loader that was set.
Texture2D* TextureCache::refuseUnfitPicture(const std::string& path) {
    if (Texture2D* cached = getTextureForKey(path)) {
        return cached->isPlaceholder() ? cached : nullptr;
    }
    FileUtils& files = FileUtils::getInstance();
    DecodedPicture refused;
    if (!files.isFileExist(path)) {
        refused.error = "file not found";
    } else {
        const std::vector<uint8_t> bytes =
            files.getDataFromFile(path, PictureDecoder::kHeaderBytes);
        if (const auto header = PictureDecoder::readHeader(bytes, refused.error)) {
            refused.error = tooLargeError(int(header->width), int(header->height));
        }
    }
    return refused.error.empty() ? nullptr : addDecoded(path, std::move(refused));
}

// An empty text means the picture fits, and a side equal to the limit still does. With a limit of
// 4096, a picture of 5000 x 100 is refused for its width alone.
std::string TextureCache::tooLargeError(int width, int height) const {
    if (width <= m_largestSide && height <= m_largestSide) {
        return std::string();
    }
    return std::to_string(width) + " x " + std::to_string(height) +
           " pixels, larger than the GPU's largest texture of " + std::to_string(m_largestSide) +
           " x " + std::to_string(m_largestSide);
}

// Always gives a texture. A decoding error, a size above the limit and an empty picture all lead
// to the placeholder, and the first reason found is the one kept. The path must not be in the map
// yet.
Texture2D* TextureCache::addDecoded(const std::string& path, DecodedPicture decoded) {
    const Image& image = decoded.image;
    if (decoded.error.empty()) {
        decoded.error = tooLargeError(image.width, image.height);
    }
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
    // This reference belongs to the map and is given back in removeAllTextures.
    texture->retain();
    m_textures[path] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, Reply reply, const void* receiver) {
    // A cached picture is answered before this call returns, so the caller must be ready for its
    // reply at once.
    if (Texture2D* cached = getTextureForKey(path)) {
        if (reply) {
            reply(cached);
        }
        return;
    }
    // Nothing is read yet; the request is loaded when deliverReplies reaches it, even if it has no
    // reply to call.
    m_pending.push_back({path, std::move(reply), receiver, false});
}

void TextureCache::unbindImageAsync(const void* receiver) {
    // The receiver serves only as an identity to compare and is never dereferenced.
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
    // An empty loader brings back the default one.
    m_loader = loader ? std::move(loader) : loadFromFile;
}

void TextureCache::releaseReplies(const std::string& path) {
    for (Pending& pending : m_pending) {
        if (pending.path == path) {
            // Only marks the requests queued now; they are answered by the next deliverReplies,
            // and later requests for the same path are held again.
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
    // The queue is replaced before the first reply runs, so a reply that adds a request appends to
    // it without disturbing the list being walked.
    m_pending = std::move(waiting);
    for (Pending& pending : ready) {
        // Several requests for one path load it once; the later ones find it cached.
        Texture2D* texture = addImage(pending.path);
        if (pending.reply) {
            pending.reply(texture);
        }
    }
}

} // namespace Scena
