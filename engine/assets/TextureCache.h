#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Scena {

class Texture2D;

// Pictures by path. A synchronous load answers at once; an asynchronous one answers on the
// main thread in the main-thread step of a later frame (an already cached picture answers at
// once), with null when the picture cannot be read. Main thread only.
class TextureCache {
public:
    // Reads a picture's size in pixels, or nothing when it cannot be read.
    using Loader = std::function<std::optional<Size>(const std::string& path)>;
    using Reply = std::function<void(Texture2D*)>;

    static TextureCache& getInstance();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when the picture cannot be read.
    Texture2D* addImage(const std::string& path);
    void addImageAsync(const std::string& path, Reply reply, const void* receiver = nullptr);
    // Drops the pending replies of a receiver; they never arrive.
    void unbindImageAsync(const void* receiver);
    Texture2D* getTextureForKey(const std::string& path) const;
    void removeAllTextures();

    // The loader reads PNG files through FileUtils by default; tests give their own.
    void setLoader(Loader loader);
    // Held replies wait until `releaseReplies` lets the ones for a path through, so that a
    // test decides in which frame a reply arrives.
    void setHoldReplies(bool hold) { m_hold = hold; }
    void releaseReplies(const std::string& path);
    std::size_t pendingReplies() const { return m_pending.size(); }
    void cancelAllReplies() { m_pending.clear(); }

    // For the director's main-thread step.
    void deliverReplies();

    // The size a PNG file's header gives, or nothing.
    static std::optional<Size> readPngSize(const std::vector<uint8_t>& bytes);

private:
    TextureCache();
    ~TextureCache();

    struct Pending {
        std::string path;
        Reply reply;
        const void* receiver = nullptr;
        bool released = false;
    };

    std::map<std::string, Texture2D*> m_textures;
    std::vector<Pending> m_pending;
    Loader m_loader;
    bool m_hold = false;
};

} // namespace Scena
