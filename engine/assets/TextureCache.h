#pragma once

#include "engine/assets/PictureDecoder.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Scena {

class Texture2D;

// Pictures by path, with their pixels. A synchronous load answers at once; an asynchronous one
// answers on the main thread in the main-thread step of a later frame (an already cached
// picture answers at once). A picture that cannot be read (missing, not a PNG, truncated,
// too large) is logged once as an error and answered with a placeholder texture that says
// why, so it shows on screen. Main thread only.
class TextureCache {
public:
    // Reads and decodes a picture.
    using Loader = std::function<DecodedPicture(const std::string& path)>;
    using Reply = std::function<void(Texture2D*)>;

    static TextureCache& getInstance();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Never null: a placeholder when the picture cannot be read.
    Texture2D* addImage(const std::string& path);
    void addImageAsync(const std::string& path, Reply reply, const void* receiver = nullptr);
    // Drops the pending replies of a receiver; they never arrive.
    void unbindImageAsync(const void* receiver);
    Texture2D* getTextureForKey(const std::string& path) const;
    void removeAllTextures();

    // The loader reads PNG files through FileUtils by default; tests give their own.
    // Files above kMaxFileBytes are refused unread.
    void setLoader(Loader loader);
    // Held replies wait until `releaseReplies` lets the ones for a path through, so that a
    // test decides in which frame a reply arrives.
    void setHoldReplies(bool hold) { m_hold = hold; }
    void releaseReplies(const std::string& path);
    std::size_t pendingReplies() const { return m_pending.size(); }
    void cancelAllReplies() { m_pending.clear(); }

    // For the director's main-thread step.
    void deliverReplies();

    static constexpr std::size_t kMaxFileBytes = 64u << 20;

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
