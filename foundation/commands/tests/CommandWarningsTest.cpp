// What the command machinery tells the log when it drops or refuses something.
#include "foundation/commands/CommandExecutor.h"
#include "foundation/commands/CommandManager.h"
#include "foundation/commands/CommandPusher.h"
#include "foundation/commands/MultiClientCommandManager.h"
#include "foundation/commands/MultiClientCommandScheduler.h"
#include "foundation/commands/tests/TestCommands.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Halvo {
namespace {

using Testing::Header;
using Testing::Message;

TEST(CommandWarnings, SchedulerWarnsOfUnreadableRefusedAndUnroutableMessages) {
    // Must exist before the update, as it collects the warnings that are logged while it is in
    // place.
    Zavediduver::LogCapture log;
    Zavediduver::ClientDataQueue queue(16);
    MultiClientCommandManager managers;
    managers.Create(12);
    MultiClientCommandScheduler scheduler(queue, managers);
    Testing::RecordingFactory factory;
    scheduler.SetIncomingCommandFactory(&factory);
    // Client 7 has no manager, yet the warning is about unreadable data: a message is read before
    // it is routed. The 17 bytes reported are the bare header.
    queue.push(Message(Header(1, 0, 7, Testing::UnreadableID), 7));
    Zavediduver::ClientData shortMessage;
    shortMessage.source = 12;
    shortMessage.payload = {1, 2, 3};
    queue.push(shortMessage);
    // Client 13 has no manager either, but the expected text is a refusal and not an unknown
    // client, so the claimed source is checked before a manager is looked up.
    queue.push(Message(Header(2, 0, 13), 12));
    queue.push(Message(Header(3, 0, 5), 5));
    scheduler.Update();

    const std::vector<std::string> expected = {
        "WARN: dropped unreadable command data from client 7 (17 bytes): std::exception",
        "WARN: dropped unreadable command data from client 12 (3 bytes): short read of command "
        "source",
        "WARN: refused command 1 from client 12 claiming source 13",
        "WARN: dropped command 1 of unknown client 5",
    };
    const std::vector<std::string> messages = log.Messages();
    // Fatal on purpose: the loop below indexes messages by the expected count and would run past
    // the end if fewer were logged.
    ASSERT_EQ(messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        // Only the beginning is compared, so further text after the listed part does not fail the
        // test.
        EXPECT_TRUE(messages[i].starts_with(expected[i])) << messages[i];
    }
}

TEST(CommandWarnings, AFullQueueWarnsOnceForABurstOfDrops) {
    Zavediduver::LogCapture log;
    Zavediduver::ClientDataQueue queue(1);
    CommandPusher pusher(queue);
    CommandHeader header(0, 6, 0, 0, 0);
    header.routeDestination = 3;
    // Number 0 fills the single slot and numbers 1 to 49 are dropped. Only the first drop is
    // logged, with a count of 0 before it; the other 48 stay silent within the burst.
    for (int i = 0; i < 50; ++i) {
        pusher.Push(header);
    }
    EXPECT_EQ(log.Messages(), std::vector<std::string>{
                                  "WARN: outgoing command queue full, dropped command 6 number 1 "
                                  "for client 3 (0 more dropped before it)"});
}

class FailingLocalCommand : public Zavediduver::Command {
public:
    void Execute() override { throw std::runtime_error("no such trap"); }
};

class FailingCommand : public IncomingCommand {
public:
    using IncomingCommand::IncomingCommand;
    void Execute() override { throw std::runtime_error("bad payload"); }
};

TEST(CommandWarnings, AFailingCommandIsLoggedWithItsOrigin) {
    Zavediduver::LogCapture log;
    CommandManager manager;
    CommandExecutor executor(manager);
    CommandHeader header(12, 9, 4, 0, 0);
    header.routeSource = 12;
    manager.InsertIncomingCommand(std::make_unique<FailingCommand>(header));
    manager.InsertLocalCommand(std::make_unique<FailingLocalCommand>());
    // Both commands throw, and both warnings must appear: the executor catches each failure, so
    // the first does not keep the second from running or escape to the caller.
    executor.Execute();
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  "WARN: command 9 number 4 from client 12 failed: bad payload",
                                  "WARN: local command failed: no such trap"}));
}

} // namespace
} // namespace Halvo
