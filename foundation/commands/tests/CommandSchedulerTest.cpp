/*
 * Checks how schedulers move messages from the client queue into command managers. An update pops
 * messages, has the factory turn them into commands, and files the usable ones; bad messages are
 * consumed without stopping the loop. The single-client scheduler files into one manager and can
 * filter answers through a response manager, while the multi-client one picks a manager by source.
 * Both need a factory set before Update, or the messages are lost.
 */
#include "foundation/commands/CommandExecutor.h"
#include "foundation/commands/CommandManager.h"
#include "foundation/commands/CommandResponseManager.h"
#include "foundation/commands/MultiClientCommandManager.h"
#include "foundation/commands/MultiClientCommandScheduler.h"
#include "foundation/commands/SingleClientCommandScheduler.h"
#include "foundation/commands/tests/TestCommands.h"
#include "foundation/utilities/tests/FakeClock.h"

#include <gtest/gtest.h>
#include <vector>

namespace Halvo {
namespace {

using Testing::Header;
using Testing::Message;
using Testing::RecordingFactory;

// Counts by erasing, so the manager holds no incoming commands afterwards and a second call
// returns 0 unless more were filed.
uint32_t IncomingCount(CommandManager& manager) {
    uint32_t count = 0;
    while (manager.HasIncomingCommands()) {
        manager.EraseTopExecutingCommand();
        ++count;
    }
    return count;
}

TEST(SingleClientCommandScheduler, TakesAtMost256MessagesPerUpdate) {
    Zavediduver::ClientDataQueue queue(512);
    CommandManager manager;
    SingleClientCommandScheduler scheduler(queue, manager);
    RecordingFactory factory;
    scheduler.SetIncomingCommandFactory(&factory);
    // 300 messages exceed one update's limit by 44: the first update must file 256 and leave 44
    // queued, and the second must take those.
    for (uint32_t n = 0; n < 300; ++n) {
        ASSERT_TRUE(queue.push(Message(Header(n), 0)));
    }
    scheduler.Update();
    EXPECT_EQ(IncomingCount(manager), 256u);
    EXPECT_EQ(queue.read_available(), 44u);
    scheduler.Update();
    EXPECT_EQ(IncomingCount(manager), 44u);
    EXPECT_EQ(queue.read_available(), 0u);
}

TEST(SingleClientCommandScheduler, DropsWhatMakesNoReceivedCommandAndGoesOn) {
    Zavediduver::ClientDataQueue queue(16);
    CommandManager manager;
    SingleClientCommandScheduler scheduler(queue, manager);

    queue.push(Message(Header(1), 0));
    scheduler.Update(); // no factory yet: dropped
    EXPECT_EQ(queue.read_available(), 0u);
    EXPECT_FALSE(manager.HasIncomingCommands());

    RecordingFactory factory;
    scheduler.SetIncomingCommandFactory(&factory);
    // Three bytes cannot hold the 17-byte header, so reading this message fails before there is
    // any command id to look at.
    Zavediduver::ClientData shortMessage;
    shortMessage.payload = {1, 2, 3};
    queue.push(Message(Header(2, 0, 0, Testing::UnreadableID), 0));
    queue.push(Message(Header(6, 0, 0, Testing::ThrowsOtherID), 0));
    queue.push(shortMessage);
    queue.push(Message(Header(3, 0, 0, Testing::NoCommandID), 0));
    queue.push(Message(Header(4, 0, 0, Testing::NotIncomingID), 0));
    // The one good message goes in last, so it is filed only if the scheduler gets past all five
    // bad ones before it.
    queue.push(Message(Header(5), 0, {0xAA}));
    EXPECT_NO_THROW(scheduler.Update());
    // The factory was asked once for each of the six messages pushed since it was set, the short
    // one included. The message dropped earlier never reached it.
    EXPECT_EQ(factory.created, 6);
    EXPECT_EQ(queue.read_available(), 0u);
    ASSERT_NE(manager.GetTopIncomingCommand(), nullptr);
    EXPECT_EQ(manager.GetTopIncomingCommand()->GetHeader().number, 5u);
    EXPECT_EQ(manager.GetTopIncomingCommand()->GetPayload(), Zavediduver::Buffer{0xAA});
    EXPECT_EQ(IncomingCount(manager), 1u);

    scheduler.Update(); // nothing came back
    EXPECT_EQ(factory.created, 6);
}

TEST(SingleClientCommandScheduler, FilesAnswersOnlyWhenExpected) {
    Zavediduver::FakeClock clock;
    Zavediduver::Timer timer(clock);
    CommandResponseManager responses(timer);
    responses.AddExepectedResponse(7, 1);
    Zavediduver::ClientDataQueue queue(16);
    CommandManager manager;
    SingleClientCommandScheduler scheduler(queue, manager);
    RecordingFactory factory;
    scheduler.SetIncomingCommandFactory(&factory);
    EXPECT_FALSE(scheduler.ShouldQueue(nullptr));

    // Without a response manager every answer is filed.
    queue.push(Message(Header(1, 0, 0, Testing::RecordedID, 8), 0));
    scheduler.Update();
    EXPECT_EQ(IncomingCount(manager), 1u);

    // From here an answer is filed only if its number is expected. Message 2 answers 8, which
    // nobody awaits; message 3 answers 7 and uses up that expectation, so message 4, answering 7
    // again, is dropped. Message 5 answers nothing and is not filtered.
    scheduler.SetResponseManager(&responses);
    queue.push(Message(Header(2, 0, 0, Testing::RecordedID, 8), 0)); // not expected
    queue.push(Message(Header(3, 0, 0, Testing::RecordedID, 7), 0)); // expected
    queue.push(Message(Header(4, 0, 0, Testing::RecordedID, 7), 0)); // expectation used up
    queue.push(Message(Header(5), 0));                               // answers nothing
    scheduler.Update();
    std::vector<uint32_t> filed;
    // Fixes the order in which the top command is taken, so that the result can be compared as 3,
    // then 5.
    manager.SetLowCommandNumberFirst();
    while (IncomingCommand* top = manager.GetTopIncomingCommand()) {
        filed.push_back(top->GetHeader().number);
        manager.EraseTopExecutingCommand();
    }
    EXPECT_EQ(filed, (std::vector<uint32_t>{3, 5}));
    EXPECT_FALSE(responses.ExpectingResponse(7));
}

class MultiClientScheduling : public ::testing::Test {
protected:
    MultiClientScheduling() : scheduler(queue, managers) {
        scheduler.SetIncomingCommandFactory(&factory);
        scheduler.SetMasterExecutorClientID(0);
        managers.Create(1);
        managers.Create(12);
        managers.Create(13);
    }

    // The source of the one command each manager holds; -1 when empty.
    std::vector<int> Filed() {
        // The managers are visited in the column order of the test rows: master, 1, 12, 13. Only
        // the top command is reported, but each manager is then emptied so that nothing carries
        // over into the next row.
        std::vector<int> sources;
        for (CommandManager* m : {&managers.GetMasterCommandManager(), &managers.GetManager(1),
                                  &managers.GetManager(12), &managers.GetManager(13)}) {
            IncomingCommand* top = m->GetTopIncomingCommand();
            sources.push_back(top ? static_cast<int>(top->GetHeader().source) : -1);
            IncomingCount(*m);
        }
        return sources;
    }

    // The queue and managers must be declared before the scheduler: members are built in
    // declaration order, and the scheduler's constructor is given both.
    Zavediduver::ClientDataQueue queue{16};
    MultiClientCommandManager managers;
    MultiClientCommandScheduler scheduler;
    RecordingFactory factory;
};

// A message credited to local client 0 is filed by the source in its header, so header source 1
// reaches client 1. For a peer the two must agree: header source 13 credited to 12 is filed
// nowhere, not even under 12. A source that has no manager is dropped without an exception.
TEST_F(MultiClientScheduling, RoutesBySourceTrustingOnlyLocalHeaders) {
    struct Row {
        const char* name;
        uint32_t headerSource;
        uint32_t credited;
        std::vector<int> filed; // master, client 1, client 12, client 13
    };
    const Row rows[] = {
        {"the master client", 0, 0, {0, -1, -1, -1}},
        {"a local client by its header", 1, 0, {-1, 1, -1, -1}},
        {"a peer as credited", 12, 12, {-1, -1, 12, -1}},
        {"a peer posing as another peer is refused", 13, 12, {-1, -1, -1, -1}},
        {"a peer posing as the master is refused", 0, 12, {-1, -1, -1, -1}},
        {"a peer posing as a local client is refused", 1, 13, {-1, -1, -1, -1}},
        {"an unknown client is dropped", 5, 5, {-1, -1, -1, -1}},
        {"an unknown peer is dropped", 40, 40, {-1, -1, -1, -1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        queue.push(Message(Header(1, 0, row.headerSource), row.credited));
        EXPECT_NO_THROW(scheduler.Update());
        EXPECT_EQ(Filed(), row.filed);
    }
}

TEST_F(MultiClientScheduling, WithoutAMasterIdTheMasterClientIsAnOrdinaryClient) {
    // A second scheduler on the fixture's queue and managers, but with no master id set. The
    // fixture's own scheduler is not updated here, so it cannot take the message first.
    MultiClientCommandScheduler plain(queue, managers);
    plain.SetIncomingCommandFactory(&factory);
    // Client 0 needs a manager of its own now; otherwise its command would be dropped as coming
    // from an unknown client.
    managers.Create(0);
    queue.push(Message(Header(1, 0, 0), 0));
    plain.Update();
    EXPECT_FALSE(managers.GetMasterCommandManager().HasIncomingCommands());
    EXPECT_TRUE(managers.GetManager(0).HasIncomingCommands());
}

} // namespace
} // namespace Halvo
