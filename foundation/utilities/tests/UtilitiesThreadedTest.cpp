// The process-wide services that several threads use at once.
#include "foundation/utilities/EasyRandom.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <atomic>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace Zavediduver {
namespace {

constexpr int g_threads = 4;

// The process-wide generator is drawn from by all threads without a lock here. The check covers
// the range of each integer; the float draws only add a second kind of call to the contention.
TEST(EasyRandomThreaded, SeveralThreadsDrawAtOnce) {
    std::vector<std::thread> threads;
    for (int t = 0; t < g_threads; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 2000; ++i) {
                const int v = EasyRandom::RandInt(0, 9);
                EXPECT_TRUE(v >= 0 && v <= 9);
                EasyRandom::RandFloat(0.0f, 1.0f);
            }
        });
    }
    for (std::thread& t : threads) {
        // Destroying a thread that is still joinable ends the program, so every one is joined
        // before the vector goes.
        t.join();
    }
}

// Threads that each bind a generator of the same seed draw the same numbers, however their
// draws interleave with each other and with the process-wide generator's.
TEST(EasyRandomThreaded, AThreadsBoundGeneratorFollowsItsSeedAlone) {
    // Sized before any thread starts, and each thread appends only to its own element. The outer
    // vector never moves, so no lock is needed.
    std::vector<std::vector<uint32_t>> drawn(g_threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < g_threads; ++t) {
        threads.emplace_back([&drawn, t] {
            // Thread 0 binds nothing and draws from the process-wide generator, as a disturbance
            // to the others. Its numbers are not compared.
            if (t == 0) {
                for (int i = 0; i < 2000; ++i) {
                    drawn[0].push_back(EasyRandom::RandUnsigned(0, 9));
                }
                return;
            }
            std::mt19937 own(99);
            // Declared after the generator it binds, so it is destroyed first and never outlasts
            // it.
            EasyRandom::ThreadGenerator bound(own);
            for (int i = 0; i < 2000; ++i) {
                drawn[t].push_back(EasyRandom::RandUnsigned(0, 1'000'000));
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    // Thread 1 is the reference, so the comparison begins at 2.
    for (int t = 2; t < g_threads; ++t) {
        EXPECT_EQ(drawn[t], drawn[1]) << "thread " << t;
    }
}

TEST(LoggerThreaded, EveryLineOfSeveralThreadsReachesTheFileWhole) {
    LogCapture capture(Logger::INFO);

    Logger shared;
    constexpr int perThread = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < g_threads; ++t) {
        threads.emplace_back([&shared, t] {
            Logger own;
            // Alternates between a logger shared by all threads and one owned by the thread, so
            // lines meet both within one object and across objects. In total 4 * 500 = 2000
            // messages must arrive.
            for (int i = 0; i < perThread; ++i) {
                (i % 2 ? own : shared).Log(Logger::WARN, "thread " + std::to_string(t));
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    const std::vector<std::string> messages = capture.Messages();
    EXPECT_EQ(messages.size(), static_cast<std::size_t>(g_threads * perThread));
    for (const std::string& message : messages) {
        EXPECT_TRUE(message.starts_with("WARN: thread ")) << message;
    }
}

// The application ends logging at exit while network and server threads may still log.
TEST(LoggerThreaded, EndingWhileOtherThreadsLogNeitherHangsNorLosesTheLinesBeforeIt) {
    LogCapture capture(Logger::INFO);
    std::atomic<int> logged{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < g_threads; ++t) {
        threads.emplace_back([&] {
            Logger own;
            while (!stop) {
                own.Log(Logger::WARN, "still running");
                // Counted only after Log has returned, so a count of 1000 means that at least 1000
                // lines were handed over before End is called.
                ++logged;
            }
        });
    }
    while (logged < 1000) {
        std::this_thread::yield();
    }
    Logger::End();
    // Set after End, so the threads are still logging while it runs.
    stop = true;
    for (std::thread& t : threads) {
        t.join();
    }
    const std::vector<std::string> messages = capture.Messages();
    EXPECT_GE(messages.size(), 1000u);
    // Once the threads are joined, every Log call has been counted. Lines logged after End may be
    // missing, so the count is only an upper bound.
    EXPECT_LE(messages.size(), static_cast<std::size_t>(logged.load()));
}

} // namespace
} // namespace Zavediduver
