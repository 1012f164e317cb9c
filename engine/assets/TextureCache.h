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
// why, so it shows on screen; so is a picture larger than the GPU takes. Main thread only,
// except the loader, which `preloadImages` runs on worker threads.
class TextureCache {
public:
    // Reads and decodes a picture.
    using Loader = std::function<DecodedPicture(const std::string& path)>;
    using Reply = std::function<void(Texture2D*)>;
    // Hands a picture's pixels to the GPU.
    using Uploader = std::function<void(Texture2D&)>;

    static TextureCache& getInstance();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Never null: a placeholder when the picture cannot be read.
    Texture2D* addImage(const std::string& path);
    // Decodes the pictures not yet cached on worker threads and adds them on this thread in
    // the given order, as `addImage` one after another would (errors said in that order),
    // each as soon as it and those before it are decoded; with an uploader, each goes to the
    // GPU as it is added.
    void preloadImages(const std::vector<std::string>& paths);
    // Reads no more than the picture's header: a picture that cannot be read or is larger
    // than the GPU takes becomes the placeholder now, logged as `addImage` would log it, and
    // is returned; one that fits is left to be decoded when it is first asked for (null).
    Texture2D* refuseUnfitPicture(const std::string& path);
    // The renderer's, while it lives; none by default.
    void setUploader(Uploader uploader) { m_uploader = std::move(uploader); }
    // Reads a picture whose pixels were released again; one that can no longer be read
    // gets the placeholder's pixels, and the reason is logged.
    void restorePixels(Texture2D& texture);
    void addImageAsync(const std::string& path, Reply reply, const void* receiver = nullptr);
    // Drops the pending replies of a receiver; they never arrive.
    void unbindImageAsync(const void* receiver);
    Texture2D* getTextureForKey(const std::string& path) const;
    void removeAllTextures();

    // The loader reads PNG files through FileUtils by default; tests give their own. It must
    // be safe to call from several threads at once. Files above kMaxFileBytes are refused
    // unread.
    void setLoader(Loader loader);
    // The largest side of a texture the GPU takes, in pixels; a larger picture becomes the
    // placeholder. The renderer sets it from its context; without one it is kMaxSide.
    void setLargestSide(int pixels) { m_largestSide = pixels; }
    int getLargestSide() const { return m_largestSide; }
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

    Texture2D* addDecoded(const std::string& path, DecodedPicture decoded);
    std::string tooLargeError(int width, int height) const;

    std::map<std::string, Texture2D*> m_textures;
    std::vector<Pending> m_pending;
    Loader m_loader;
    Uploader m_uploader;
    bool m_hold = false;
    int m_largestSide = int(PictureDecoder::kMaxSide);
};

} // namespace Scena
