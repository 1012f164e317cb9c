// The lobby text queue belongs to the main thread: only there may texts be pushed.
#include "online/LobbyMessageQueue.h"

#include <gtest/gtest.h>
#include <thread>

namespace ZaroLobby {
namespace {

TEST(LobbyMessageQueueThreads, OnlyTheThreadThatMadeTheQueueOwnsIt) {
    EXPECT_TRUE(g_lobbyMessageQueue.IsOwningThread());
    bool elsewhere = true;
    std::thread([&] { elsewhere = g_lobbyMessageQueue.IsOwningThread(); }).join();
    EXPECT_FALSE(elsewhere);
}

TEST(LobbyMessageQueueThreadsDeathTest, APushFromAnotherThreadStopsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check is compiled into debug builds only";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(std::thread([] { g_lobbyMessageQueue.push("from the network"); }).join(),
                 "IsOwningThread");
#endif
}

} // namespace
} // namespace ZaroLobby
