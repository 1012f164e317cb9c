// The queue through which network threads hand work to the main thread.
#include "online/MainThreadPoster.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace ZaroLobby {
namespace {

TEST(MainThreadQueue, RunsPostedWorkInOrderOnPump) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); });
    queue.Post([&] {
        ran.push_back(2);
        queue.Post([&] { ran.push_back(4); }); // posted while pumping: the next pump runs it
    });
    queue.Post([] { throw std::runtime_error("broken work"); });
    queue.Post([] { throw 5; });
    queue.Post([&] { ran.push_back(3); });
    EXPECT_TRUE(ran.empty()) << "nothing runs before the pump";
    EXPECT_EQ(queue.Pump(), 5u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3})) << "a failing function does not stop the rest";
    EXPECT_EQ(queue.Pending(), 1u);
    EXPECT_EQ(queue.Pump(), 1u);
    EXPECT_EQ(ran.back(), 4);
    EXPECT_EQ(queue.Pump(), 0u);
}

} // namespace
} // namespace ZaroLobby
