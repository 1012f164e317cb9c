/*
 * Checks in which order CommandExecutor runs the commands filed in a CommandManager, which ones it
 * skips or refuses, and what the archives hold afterwards. Most tests file commands that note
 * their number in a vector as they run, call Execute and compare the vector. The ordering and
 * window tests are tables of two passes, played on a fresh manager and executor for each row, so
 * the second pass shows what the first left behind.
 */
#include "foundation/commands/CommandExecutor.h"

#include "foundation/commands/CommandManager.h"
#include "foundation/commands/tests/TestCommands.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Halvo {
namespace {

using Testing::Header;
using Testing::RecordingCommand;

// HighestFirst stands for a manager left at its default; only LowestFirst needs a setter call.
enum class Order { LowestFirst, HighestFirst };

// One command to file. A non-zero flag marks a command that runs even when its number lies behind
// the last one.
struct Filed {
    uint32_t number;
    uint8_t flag;
};

struct OrderRow {
    const char* name;
    Order order;
    std::vector<Filed> firstPass;
    std::vector<Filed> secondPass;
    // The numbers run over both passes together, in the order they ran.
    std::vector<uint32_t> executed;
};

// One manager and its executor; each pass files its commands, then runs.
struct Passes {
    explicit Passes(Order order) {
        if (order == Order::LowestFirst) {
            manager.SetLowCommandNumberFirst();
        }
    }
    // Files the whole pass before the one Execute call, so the manager's order decides what runs
    // first, not the order of filing. The queue must be empty afterwards, which means skipped and
    // refused commands have to leave it too. An empty pass still executes.
    void Run(const std::vector<Filed>& pass) {
        for (const Filed& f : pass) {
            manager.InsertIncomingCommand(
                std::make_unique<RecordingCommand>(Header(f.number, f.flag), &executed));
        }
        executor.Execute();
        EXPECT_FALSE(manager.HasIncomingCommands());
    }

    // Must stay above the executor, which is constructed from it: members are initialised in the
    // order of declaration.
    CommandManager manager;
    CommandExecutor executor{manager};
    std::vector<uint32_t> executed;
};

// The last number is that of the latest unflagged command run. A lower unflagged number is stale,
// while an equal one still runs. Taken highest first, 3, 4, 5 runs only 5, which makes 4 and 3
// stale. With 3 and a flagged 9, 9 runs first without moving the last number, so 3 runs, and 4 in
// the next pass.
TEST(CommandExecutor, RunsReceivedCommandsInTheManagersOrderSkippingStaleOnes) {
    const OrderRow rows[] = {
        {"lowest first runs in number order",
         Order::LowestFirst,
         {{3, 0}, {4, 0}, {5, 0}},
         {},
         {3, 4, 5}},
        {"lowest first skips a late unflagged command",
         Order::LowestFirst,
         {{3, 0}, {4, 0}, {5, 0}},
         {{2, 0}},
         {3, 4, 5}},
        {"lowest first runs a late flagged command",
         Order::LowestFirst,
         {{3, 0}, {4, 0}, {5, 0}},
         {{2, 1}},
         {3, 4, 5, 2}},
        {"lowest first runs an equal number again", Order::LowestFirst, {{5, 0}}, {{5, 0}}, {5, 5}},
        {"highest first runs only the newest of a burst",
         Order::HighestFirst,
         {{3, 0}, {4, 0}, {5, 0}},
         {},
         {5}},
        {"highest first runs a flagged command after the newest",
         Order::HighestFirst,
         {{3, 0}, {4, 1}, {5, 0}},
         {},
         {5, 4}},
        {"highest first: a flagged newest does not raise the last number",
         Order::HighestFirst,
         {{3, 0}, {9, 1}},
         {{4, 0}},
         {9, 3, 4}},
        {"a flagged command delivered again after it ran runs once",
         Order::HighestFirst,
         {{4, 1}, {5, 0}},
         {{4, 1}, {6, 0}},
         {5, 4, 6}},
        {"lowest first: a flagged command delivered again runs once",
         Order::LowestFirst,
         {{3, 1}},
         {{3, 1}},
         {3}},
        {"a later pass goes on from the last number",
         Order::HighestFirst,
         {{6, 0}},
         {{5, 0}, {7, 0}},
         {6, 7}},
    };
    for (const OrderRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Built anew for each row, so that no last number or archived command carries over from
        // the row before.
        Passes passes(row.order);
        passes.Run(row.firstPass);
        passes.Run(row.secondPass);
        EXPECT_EQ(passes.executed, row.executed);
    }
}

// With a window, an unflagged number further past the last one than the sender can have spent
// is not the sender's: it is dropped unrun and unarchived, the last number stays, and the
// sender's own later commands run as if it never came. The first refusal is logged, once.
TEST(CommandExecutor, ANumberPastTheWindowIsRefusedAndChangesNothing) {
    constexpr uint32_t kWindow = 10;
    // If this number were accepted unflagged, it would become the last number and the sender's own
    // 4 and 5 would be skipped as stale.
    constexpr uint32_t kForged = 0xFFFFFF00;
    struct Row {
        const char* name;
        Order order;
        std::vector<Filed> firstPass;
        std::vector<Filed> secondPass;
        std::vector<uint32_t> executed;
        uint32_t lastNumber;
    };
    // The limit is inclusive: after 3, a window of 10 takes 13 and refuses 14. Before anything has
    // run the count starts at 0, so 0 and 1 run while the forged number does not.
    const Row rows[] = {
        {"highest first: a forged newest, then the sender goes on",
         Order::HighestFirst,
         {{3, 0}},
         {{kForged, 0}, {4, 0}},
         {3, 4},
         4},
        {"lowest first: the forged one waits last and goes",
         Order::LowestFirst,
         {{3, 0}},
         {{4, 0}, {kForged, 0}, {5, 0}},
         {3, 4, 5},
         5},
        {"exactly the window ahead is taken",
         Order::HighestFirst,
         {{3, 0}},
         {{13, 0}},
         {3, 13},
         13},
        {"one past the window is not", Order::HighestFirst, {{3, 0}}, {{14, 0}}, {3}, 3},
        {"from the start, the window counts from 0",
         Order::LowestFirst,
         {{kForged, 0}, {0, 0}, {1, 0}},
         {},
         {0, 1},
         1},
        {"a flagged command runs whatever its number, and moves nothing",
         Order::HighestFirst,
         {{3, 0}},
         {{kForged, 1}, {4, 0}},
         {3, kForged, 4},
         4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Passes passes(row.order);
        // Set before the first pass, because one row files its forged number there.
        passes.executor.SetNumberWindow(kWindow);
        passes.Run(row.firstPass);
        passes.Run(row.secondPass);
        EXPECT_EQ(passes.executed, row.executed);
        EXPECT_EQ(passes.executor.GetCommandNumber(), row.lastNumber);
        // The forged number may be archived only by the row that flags it. Unflagged, its presence
        // would mean that a refused command was kept as if it had run.
        for (const auto& [number, command] : passes.manager.GetExecutingArchive()) {
            EXPECT_TRUE(number != kForged || command->GetHeader().flag != 0) << "archived";
        }
    }
}

TEST(CommandExecutor, RefusalsOfOneSenderAreLoggedOnce) {
    Zavediduver::LogCapture capture;
    CommandManager manager;
    CommandExecutor executor(manager);
    executor.SetNumberWindow(10);
    for (uint32_t forged : {500u, 600u, 700u}) {
        manager.InsertIncomingCommand(
            std::make_unique<RecordingCommand>(Header(forged, 0, 12), nullptr));
        // Executing after each filing makes three separate passes, so the single log line shows
        // that the executor remembers its first refusal from one pass to the next. A refusal
        // leaves the last number at 0, so 500, 600 and 700 are all out of the window.
        executor.Execute();
    }
    EXPECT_THAT(capture.Messages(),
                ::testing::ElementsAre("WARN: refused command " +
                                       std::to_string(Testing::RecordedID) +
                                       " number 500 from client 0: more than 10 past 0"));
}

// The first command filed under a number stays, even against a flagged newcomer. Their sources, 1
// and 2, tell which of them was kept, and the empty queue after one erase shows that the other was
// not put behind it.
TEST(CommandManager, FilesOneCommandPerNumber) {
    std::vector<uint32_t> executed;
    CommandManager manager;
    EXPECT_TRUE(manager.InsertIncomingCommand(
        std::make_unique<RecordingCommand>(Header(4, 0, 1), &executed)));
    EXPECT_FALSE(manager.InsertIncomingCommand(
        std::make_unique<RecordingCommand>(Header(4, 1, 2), &executed)));
    ASSERT_NE(manager.GetTopIncomingCommand(), nullptr);
    EXPECT_EQ(manager.GetTopIncomingCommand()->GetHeader().source, 1u);
    manager.EraseTopExecutingCommand();
    EXPECT_EQ(manager.GetTopIncomingCommand(), nullptr);
}

TEST(CommandManager, ArchivesKeepTheNewestCommands) {
    CommandManager manager;
    CommandExecutor executor(manager);
    // Numbers 0 to 30 make 31 commands for an archive of 30. They are flagged because the default
    // order is highest first: unflagged, everything below 30 would be skipped as stale. Number 0
    // therefore runs last and is still the one pushed out, so the archive keeps the highest
    // numbers, not the latest run.
    for (uint32_t n = 0; n < 31; ++n) {
        manager.InsertIncomingCommand(std::make_unique<RecordingCommand>(Header(n, 1), nullptr));
        manager.InsertLocalCommand(std::make_unique<Testing::PlainCommand>());
    }
    executor.Execute();
    const auto& archive = manager.GetExecutingArchive();
    ASSERT_EQ(archive.size(), 30u);
    EXPECT_EQ(archive.begin()->first, 1u);
    EXPECT_EQ(archive.rbegin()->first, 30u);
    EXPECT_EQ(manager.GetLocalArchiveSize(), 30u);

    // With the limit lowered to 2, cleaning leaves 29 and 30 of the received commands.
    manager.SetCommandArchiveSize(2);
    manager.CleanAllCommandArchives();
    EXPECT_EQ(manager.GetExecutingArchive().begin()->first, 29u);
    EXPECT_EQ(manager.GetLocalArchiveSize(), 2u);
}

// A local command that does whatever the given function does. Anything the function captures by
// reference must still exist when the command runs.
class LambdaCommand : public Zavediduver::Command {
public:
    explicit LambdaCommand(std::function<void()> body) : m_body(std::move(body)) {}
    void Execute() override { m_body(); }

private:
    std::function<void()> m_body;
};

TEST(CommandExecutor, RunsLocalCommandsAfterReceivedOnesIncludingThoseQueuedMeanwhile) {
    std::vector<std::string> log;
    CommandManager manager;
    CommandExecutor executor(manager);
    manager.InsertLocalCommand(std::make_unique<LambdaCommand>([&] {
        log.push_back("first local");
        // Queued while the local commands are being run, so it goes behind "second local", which
        // is already waiting, and still runs within the same Execute call.
        manager.InsertLocalCommand(
            std::make_unique<LambdaCommand>([&] { log.push_back("queued by first"); }));
    }));
    manager.InsertLocalCommand(
        std::make_unique<LambdaCommand>([&] { log.push_back("second local"); }));
    std::vector<uint32_t> received;
    manager.InsertIncomingCommand(std::make_unique<RecordingCommand>(Header(1), &received));
    executor.Execute();
    EXPECT_EQ(received, std::vector<uint32_t>{1});
    EXPECT_EQ(log, (std::vector<std::string>{"first local", "second local", "queued by first"}));
    EXPECT_FALSE(manager.HasLocalCommands());
}

// Fails with a standard exception, whose text a handler can read.
class ThrowingCommand : public IncomingCommand {
public:
    using IncomingCommand::IncomingCommand;
    void Execute() override { throw std::runtime_error("bad payload"); }
};

// Throws an int, which a handler for std::exception alone would let through.
class ThrowingOtherCommand : public IncomingCommand {
public:
    using IncomingCommand::IncomingCommand;
    void Execute() override { throw 7; }
};

// Both kinds of failure occur among received and among local commands. Received 1 throws, 2
// records itself and 3 throws; then two local commands throw and the last records 100. The result
// 2, 100 shows that the pass went on after each failure, and the archive of 3 that failed received
// commands are kept like the one that succeeded.
TEST(CommandExecutor, AFailingCommandIsArchivedAndThePassGoesOn) {
    std::vector<uint32_t> executed;
    CommandManager manager;
    // Lowest first puts 2 between the two failing commands. In the default order the unflagged 2
    // would come after 3 and could be skipped as stale.
    manager.SetLowCommandNumberFirst();
    CommandExecutor executor(manager);
    manager.InsertIncomingCommand(std::make_unique<ThrowingCommand>(Header(1)));
    manager.InsertIncomingCommand(std::make_unique<ThrowingOtherCommand>(Header(3)));
    manager.InsertIncomingCommand(std::make_unique<RecordingCommand>(Header(2), &executed));
    manager.InsertLocalCommand(
        std::make_unique<LambdaCommand>([] { throw std::logic_error("local failure"); }));
    manager.InsertLocalCommand(std::make_unique<LambdaCommand>([] { throw 8; }));
    manager.InsertLocalCommand(std::make_unique<LambdaCommand>([&] { executed.push_back(100); }));
    EXPECT_NO_THROW(executor.Execute());
    EXPECT_EQ(executed, (std::vector<uint32_t>{2, 100}));
    EXPECT_FALSE(manager.HasIncomingCommands());
    EXPECT_FALSE(manager.HasLocalCommands());
    EXPECT_EQ(manager.GetExecutingArchive().size(), 3u);
}

// Execute leaves waiting commands alone: the counter stays at 0 and the same command is still on
// top. They leave only through EraseTopWaitingCommand, oldest first.
TEST(CommandManager, WaitingCommandsAreFirstInFirstOutAndNeverRun) {
    CommandManager manager;
    CommandExecutor executor(manager);
    int runs = 0;
    manager.InsertWaitingCommand(std::make_unique<LambdaCommand>([&] { ++runs; }));
    // The manager owns the command; this pointer serves only to compare identity and is not
    // dereferenced, as the command is erased further down.
    Zavediduver::Command* first = manager.GetTopWaitingCommand();
    manager.InsertWaitingCommand(std::make_unique<LambdaCommand>([&] { ++runs; }));
    executor.Execute();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(manager.GetTopWaitingCommand(), first);
    manager.EraseTopWaitingCommand();
    EXPECT_NE(manager.GetTopWaitingCommand(), first);
    manager.EraseTopWaitingCommand();
    EXPECT_EQ(manager.GetTopWaitingCommand(), nullptr);
}

} // namespace
} // namespace Halvo
