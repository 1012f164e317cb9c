// The texture cache's preload: pictures decode side by side on worker threads, and join the
// cache on the calling thread in the order asked for, whatever order the decodes end in.
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "testsupport/engine/SceneTestFixture.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <gmock/gmock.h>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace Scena::Testing {
namespace {

using ::testing::ElementsAre;

using TexturePreload = SceneTest;

// A loader whose decodes can wait for one another. A wait that is never met gives up after a
// while, so a preload that decodes one picture at a time fails instead of hanging.
class GatedLoader {
public:
    // Runs on the worker threads, with the lock held except while it waits. Waiting releases the
    // lock, which is what lets a second decode come in and meet the first.
    DecodedPicture load(const std::string& path) {
        std::unique_lock lock(m_mutex);
        ++m_calls[path];
        // Counts this decode as running and keeps the highest count so far. The peak does not fall
        // again, so a waiter that wakes late still sees that two overlapped.
        m_mostAtOnce = std::max(m_mostAtOnce, ++m_running);
        m_changed.notify_all();
        if (path == "late.png") {
            // Ends after the two pictures named after it.
            m_metOthers = m_changed.wait_for(lock, kPatience, [&] {
                return m_finished.count("quick.png") == 1 && m_finished.count("other.png") == 1;
            });
        } else if (path == "first.png" || path == "second.png") {
            // The first decode to arrive sleeps until the second raises the peak to 2; the second
            // finds the condition met at once. If the time runs out, the result is false.
            m_sawBoth = m_changed.wait_for(lock, kPatience, [&] { return m_mostAtOnce >= 2; });
        }
        --m_running;
        // Entered before the notification, so that `late.png` finds the name when it wakes and
        // checks.
        m_finished.insert(path);
        m_changed.notify_all();
        if (path == "good.png" || path == "first.png" || path == "second.png") {
            return {Image(4, 2), ""};
        }
        return {Image(), "broken " + path};
    }

    int calls(const std::string& path) {
        std::lock_guard lock(m_mutex);
        // Looking up a path that was not loaded adds it with a count of zero, which is why the
        // lock is needed for reading too.
        return m_calls[path];
    }
    bool sawBoth() {
        std::lock_guard lock(m_mutex);
        return m_sawBoth;
    }
    bool metOthers() {
        std::lock_guard lock(m_mutex);
        return m_metOthers;
    }

private:
    static constexpr std::chrono::seconds kPatience{10};

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, int> m_calls;
    int m_running = 0;
    int m_mostAtOnce = 0;
    std::set<std::string> m_finished;
    bool m_sawBoth = false;
    bool m_metOthers = false;
};

TEST_F(TexturePreload, PicturesDecodeAtTheSameTime) {
    // The count may also be 0 where the platform cannot tell, and the test is skipped then as
    // well.
    if (std::thread::hardware_concurrency() < 2) {
        GTEST_SKIP() << "one core: the decodes take turns";
    }
    GatedLoader loader;
    TextureCache& cache = TextureCache::getInstance();
    // The cache keeps a function that refers to a local loader, so no load may be started through
    // it after the test has ended.
    cache.setLoader([&](const std::string& path) { return loader.load(path); });
    cache.preloadImages({"first.png", "second.png"});
    EXPECT_TRUE(loader.sawBoth()) << "each decode waited alone";
    EXPECT_FALSE(cache.getTextureForKey("first.png")->isPlaceholder());
    EXPECT_FALSE(cache.getTextureForKey("second.png")->isPlaceholder());
}

TEST_F(TexturePreload, PicturesJoinTheCacheInTheOrderAskedEachDecodedOnce) {
    if (std::thread::hardware_concurrency() < 2) {
        GTEST_SKIP() << "one core: the decodes take turns";
    }
    GatedLoader loader;
    TextureCache& cache = TextureCache::getInstance();
    cache.setLoader([&](const std::string& path) { return loader.load(path); });
    // Loaded before the uploader is set, so this picture is in the cache already and missing from
    // the list of uploads.
    Texture2D* cached = cache.addImage("good.png");
    std::vector<std::string> uploaded;
    cache.setUploader([&](Texture2D& texture) { uploaded.push_back(texture.getPath()); });
    // Mixes a slow picture, a cached one and a repeated one. Three remain to be decoded, and the
    // first of them is made to end last.
    cache.preloadImages({"late.png", "good.png", "quick.png", "late.png", "other.png"});
    // The uploader writes into a local list, so it is taken out as soon as it has done its work.
    cache.setUploader(nullptr);
    EXPECT_TRUE(loader.metOthers()) << "the first picture did not end last";
    // `late.png` leads although its decode ended last, so the order comes from the request. Broken
    // pictures are uploaded too, as placeholders.
    EXPECT_THAT(uploaded, ElementsAre("late.png", "quick.png", "other.png"));
    EXPECT_THAT(m_log, ElementsAre("picture late.png: broken late.png",
                                   "picture quick.png: broken quick.png",
                                   "picture other.png: broken other.png"));
    EXPECT_EQ(loader.calls("good.png"), 1) << "a cached picture is not decoded again";
    EXPECT_EQ(loader.calls("late.png"), 1) << "a picture named twice is decoded once";
    EXPECT_EQ(cache.getTextureForKey("good.png"), cached);
    EXPECT_TRUE(cache.getTextureForKey("late.png")->isPlaceholder());
    // A failed picture stays in the cache as its placeholder, so asking again neither decodes it
    // nor logs a second time.
    EXPECT_EQ(cache.addImage("quick.png"), cache.getTextureForKey("quick.png"));
    EXPECT_EQ(loader.calls("quick.png"), 1);
}

TEST_F(TexturePreload, ALoaderThatThrowsGivesThePlaceholder) {
    TextureCache& cache = TextureCache::getInstance();
    cache.setLoader([](const std::string& path) -> DecodedPicture {
        if (path == "throws.png") {
            // An exception that left a worker thread would end the whole program. It has to become
            // the logged reason instead, and the picture after it must still load.
            throw std::runtime_error("out of memory");
        }
        return {Image(2, 2), ""};
    });
    cache.preloadImages({"throws.png", "fine.png"});
    EXPECT_THAT(m_log, ElementsAre("picture throws.png: out of memory"));
    EXPECT_TRUE(cache.getTextureForKey("throws.png")->isPlaceholder());
    EXPECT_FALSE(cache.getTextureForKey("fine.png")->isPlaceholder());
}

} // namespace
} // namespace Scena::Testing
