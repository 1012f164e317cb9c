#include "core/level/catalogue/MapHashDictionary.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace Zaro {
namespace {

// Every thread of the process may be the first to construct the facade.
TEST(MapHashDictionaryThreadedTest, ConcurrentFirstConstructionFillsOnce) {
    std::vector<std::size_t> sizes(4);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        threads.emplace_back([&sizes, i] { sizes[i] = MapHashDictionary().GetEntries().size(); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (std::size_t size : sizes) {
        EXPECT_EQ(size, 112u);
    }
}

} // namespace
} // namespace Zaro
