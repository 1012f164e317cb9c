// The process-wide services that several threads use at once.
#include "foundation/utilities/EasyRandom.h"
#include "foundation/utilities/Logger.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace Zavediduver {
namespace {

constexpr int g_threads = 4;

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
        t.join();
    }
}

TEST(LoggerThreaded, EveryLineOfSeveralThreadsReachesTheFileWhole) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "velmora-logger-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    Logger::Enable();
    Logger::AddAttributes();
    Logger::AddFile((folder / "server").string());
    Logger::SetSeverity(Logger::INFO);

    Logger shared;
    constexpr int perThread = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < g_threads; ++t) {
        threads.emplace_back([&shared, t] {
            Logger own;
            for (int i = 0; i < perThread; ++i) {
                (i % 2 ? own : shared).Log(Logger::WARN, "thread " + std::to_string(t));
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    Logger::End();

    std::ifstream in(folder / "server_0.log");
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
        EXPECT_TRUE(line.find("][WARN]: thread ") != std::string::npos) << line;
    }
    EXPECT_EQ(lines, g_threads * perThread);
    fs::remove_all(folder);
}

} // namespace
} // namespace Zavediduver
