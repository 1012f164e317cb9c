// A pusher on one thread and a scheduler with its executor on another, joined only by the
// lock-free queue, as the client and the local server are.
#include "foundation/commands/CommandExecutor.h"
#include "foundation/commands/CommandManager.h"
#include "foundation/commands/CommandPusher.h"
#include "foundation/commands/SingleClientCommandScheduler.h"
#include "foundation/commands/tests/TestCommands.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace Halvo {
namespace {

TEST(CommandsThreaded, EveryPushedCommandRunsOnceInOrderOnTheConsumer) {
    constexpr uint32_t total = 5000;
    Zavediduver::ClientDataQueue queue(512);
    std::atomic<bool> producerDone{false};

    std::thread producer([&] {
        CommandPusher pusher(queue);
        const Zavediduver::Buffer payload = {1, 2, 3, 4};
        for (uint32_t sent = 0; sent < total;) {
            if (queue.write_available() == 0) {
                std::this_thread::yield(); // the test waits where the game would drop
                continue;
            }
            CommandHeader header(0, Testing::RecordedID, 0, 0, 1);
            pusher.Push(header, payload);
            ++sent;
        }
        producerDone = true;
    });

    std::vector<uint32_t> executed;
    CommandManager manager;
    manager.SetLowCommandNumberFirst();
    CommandExecutor executor(manager);
    SingleClientCommandScheduler scheduler(queue, manager);
    Testing::RecordingFactory factory(&executed);
    scheduler.SetIncomingCommandFactory(&factory);
    while (!producerDone || queue.read_available() > 0) {
        scheduler.Update();
        executor.Execute();
    }
    producer.join();

    ASSERT_EQ(executed.size(), total);
    for (uint32_t n = 0; n < total; ++n) {
        ASSERT_EQ(executed[n], n);
    }
}

} // namespace
} // namespace Halvo
