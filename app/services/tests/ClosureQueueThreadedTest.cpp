// The closure queues between the service's threads and the main thread, and the account
// system that drains them.
#include "app/services/ClosureQueue.h"
#include "app/services/OfflineGameServicesFactory.h"
#include "app/services/PlatformAccountSystem.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace ThirdParty {
namespace {

// Nothing drains the queue during the test, so of 8 * 5 = 40 pushes exactly 16 find room and 24
// are dropped, whatever way the threads interleave.
TEST(ClosureQueueThreaded, ManyProducersFillSixteenAndEveryDropIsLogged) {
    Zavediduver::LogCapture log(Zavediduver::Logger::WARN);
    ClosureQueue queue("leaderboard");
    constexpr int producers = 8;
    constexpr int perProducer = 5;
    // All eight producers count into this one variable, so it has to be atomic.
    std::atomic<int> accepted{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p) {
        threads.emplace_back([&] {
            for (int i = 0; i < perProducer; ++i) {
                if (queue.Push([] {})) {
                    ++accepted;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        // Every producer must have ended before the totals are read; only then are the counts
        // final.
        thread.join();
    }
    EXPECT_EQ(accepted, 16);
    EXPECT_EQ(queue.Size(), 16u);

    const std::vector<std::string> messages = log.Messages();
    EXPECT_EQ(messages.size(), static_cast<std::size_t>(producers * perProducer - 16));
    for (const std::string& message : messages) {
        EXPECT_EQ(message, "WARN: Dropped a result of the leaderboard queue: it holds 16 already");
    }
}

TEST(ClosureQueueThreaded, TheAccountSystemRunsQueueAfterQueueInTheOrderAdded) {
    OfflineGameServicesFactory factory;
    PlatformAccountSystem system(factory);
    ClosureQueue first("account");
    ClosureQueue second("achievement");
    system.AddTaskQueue(&first);
    system.AddTaskQueue(&second);
    std::vector<std::string> ran;
    // The second queue is filled first on purpose: the order of the run has to follow
    // AddTaskQueue, not the order of the pushes.
    second.Push([&] { ran.push_back("second 1"); });
    first.Push([&] { ran.push_back("first 1"); });
    first.Push([&] {
        ran.push_back("first 2");
        // A result that arrives while its queue is drained runs in the same pass.
        first.Push([&] { ran.push_back("first 3"); });
    });

    // One Update empties the first queue completely, with the closure pushed meanwhile, before it
    // turns to the second. So "first 3" runs ahead of "second 1", although it was pushed later.
    system.Update(0.016f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first 1", "first 2", "first 3", "second 1"}));
    EXPECT_EQ(first.Size() + second.Size(), 0u);

    first.Push([&] { ran.push_back("dropped"); });
    // Clear discards what is waiting without running it, so the list stays at the four earlier
    // entries.
    first.Clear();
    system.Update(0.016f);
    EXPECT_EQ(ran.size(), 4u);
}

} // namespace
} // namespace ThirdParty
