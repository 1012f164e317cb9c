/*
 * Posts functions to the scheduler from a second thread while the test's own thread runs the
 * frames. The functions must run on the frame thread, once each and in posting order.
 */
#include "testsupport/engine/SceneTestFixture.h"

#include <atomic>
#include <thread>

namespace Scena::Testing {
namespace {

using MainThreadPosting = SceneTest;

// A network thread hands its work to the main thread: it runs there once, in the next
// frame, and later frames do not run it again.
TEST_F(MainThreadPosting, AFunctionPostedFromAnotherThreadRunsOnceOnTheNextFrame) {
    runScene();
    // Plain variables are enough: only the posted function writes them, and it runs on this
    // thread.
    int runs = 0;
    std::thread::id ranOn;
    std::atomic<bool> posted{false};
    std::thread poster([&] {
        director().getScheduler().runOnMainThread([&] {
            ++runs;
            ranOn = std::this_thread::get_id();
        });
        posted = true;
    });
    poster.join();
    ASSERT_TRUE(posted);
    EXPECT_EQ(runs, 0) << "nothing runs between frames";
    director().mainLoop(1.0f / 60.0f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    director().mainLoop(1.0f / 60.0f);
    EXPECT_EQ(runs, 1);
}

TEST_F(MainThreadPosting, FunctionsPostedWhileFramesRunArriveInOrderAndOnce) {
    runScene();
    constexpr int kPosts = 2000;
    std::vector<int> seen;
    std::atomic<bool> done{false};
    std::thread poster([&] {
        for (int i = 0; i < kPosts; ++i) {
            // The index is captured by value because the loop changes it before the function runs.
            director().getScheduler().runOnMainThread([&seen, i] { seen.push_back(i); });
        }
        done = true;
    });
    while (!done) {
        director().mainLoop(1.0f / 60.0f);
    }
    poster.join();
    // Posts can arrive after the loop's last frame took its queue, so one more frame collects
    // them.
    director().mainLoop(1.0f / 60.0f);
    ASSERT_EQ(seen.size(), std::size_t(kPosts));
    for (int i = 0; i < kPosts; ++i) {
        EXPECT_EQ(seen[std::size_t(i)], i);
    }
}

} // namespace
} // namespace Scena::Testing
