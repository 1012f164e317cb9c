/*
 * Checks the per-client command managers and executors on the server side: their lifetime, what
 * counts as pending work, and the order of execution. A client creator passes each creation and
 * removal on to both collections. An executor is built on the manager of the same client, so that
 * manager must exist first. The master manager stands apart from the client ones.
 */
#include "foundation/commands/MultiClientCommandExecutor.h"
#include "foundation/commands/MultiClientCommandManager.h"
#include "foundation/commands/tests/TestCommands.h"
#include "foundation/utilities/ClientCreator.h"
#include "foundation/utilities/Exceptions.h"

#include <gtest/gtest.h>
#include <vector>

namespace Halvo {
namespace {

using Testing::Header;
using Testing::RecordingCommand;

class ServerClients : public Zavediduver::ClientCreator {
protected:
    // Nothing to do here: the test only needs the base class to pass Create and Remove on to the
    // appended creators.
    void DoCreate(unsigned int) override {}
    void DoRemove(unsigned int) override {}
};

TEST(MultiClientCommands, ManagersAndExecutorsFollowTheClients) {
    MultiClientCommandManager managers;
    MultiClientCommandExecutor executors(managers);
    EXPECT_THROW(executors.Create(3), Zavediduver::ClientIDNotFoundException); // no manager yet

    ServerClients clients;
    // The managers are appended first because creating an executor for a client without a manager
    // throws, as shown above.
    clients.AppendMultiClientCreator(&managers);
    clients.AppendMultiClientCreator(&executors);
    clients.Create(3);
    CommandManager& manager = managers.GetManager(3);
    CommandExecutor& executor = executors.GetExecutor(3);
    // Comparing addresses below proves that the objects were kept, not replaced by equal ones, so
    // references held by others stay valid.
    clients.Create(3); // a second creation keeps both
    EXPECT_EQ(&managers.GetManager(3), &manager);
    EXPECT_EQ(&executors.GetExecutor(3), &executor);

    clients.Remove(3);
    EXPECT_THROW(managers.GetManager(3), Zavediduver::ClientIDNotFoundException);
    EXPECT_THROW(executors.GetExecutor(3), Zavediduver::ClientIDNotFoundException);
    clients.Remove(3); // removing twice is harmless
}

TEST(MultiClientCommands, OnlyClientManagersCountAsHavingWork) {
    MultiClientCommandManager managers;
    managers.Create(1);
    EXPECT_FALSE(managers.HasCommandsToExecute());
    managers.GetMasterCommandManager().InsertLocalCommand(
        std::make_unique<Testing::PlainCommand>());
    EXPECT_FALSE(managers.HasCommandsToExecute());
    managers.GetManager(1).InsertLocalCommand(std::make_unique<Testing::PlainCommand>());
    EXPECT_TRUE(managers.HasCommandsToExecute());
    // Takes the local command away so that the next check rests on the incoming command alone.
    managers.GetManager(1).EraseTopLocalCommand();
    managers.GetManager(1).InsertIncomingCommand(
        std::make_unique<RecordingCommand>(Header(1), nullptr));
    EXPECT_TRUE(managers.HasCommandsToExecute());
}

TEST(MultiClientCommands, ExecutesTheMasterFirstThenClientsByIdOrder) {
    MultiClientCommandManager managers;
    MultiClientCommandExecutor executors(managers);
    std::vector<uint32_t> executed;
    // Created out of order, so running 2, 7, 14 can only come from sorting by id, not from
    // creation order.
    for (uint32_t id : {14u, 2u, 7u}) {
        managers.Create(id);
        executors.Create(id);
        managers.GetManager(id).InsertIncomingCommand(
            std::make_unique<RecordingCommand>(Header(id), &executed));
    }
    // Inserted last and with the highest number, yet it must run first.
    managers.GetMasterCommandManager().InsertIncomingCommand(
        std::make_unique<RecordingCommand>(Header(100), &executed));
    executors.Execute();
    EXPECT_EQ(executed, (std::vector<uint32_t>{100, 2, 7, 14}));
    EXPECT_FALSE(managers.HasCommandsToExecute());
}

} // namespace
} // namespace Halvo
