// Who a received command may speak as, and the server's scheduler applying that rule to
// messages from a remote source.
#include "foundation/commands/SenderIdentity.h"

#include "foundation/commands/MultiClientCommandManager.h"
#include "foundation/commands/MultiClientCommandScheduler.h"
#include "foundation/commands/tests/TestCommands.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Halvo {
namespace {

using Testing::Header;
using Testing::Message;

// The game's host commands: add player, set host id, kick, game ready.
const std::set<uint32_t> HostCommands = {8, 10, 13, 15};
// Not bound to any client in ServerIdentity; its host commands are accepted with header source 0
// as well as 7.
constexpr uint32_t HostSource = 40;
// Not among HostCommands, so rows using it test the claimed source alone.
constexpr uint32_t Input = 2;

// Remote source 12 plays as client 3, remote source 20 as client 4.
SenderIdentity ServerIdentity() {
    // After this, source 12 may speak only as 3 and source 20 only as 4, while the commands in
    // HostCommands are refused from remote sources other than HostSource.
    SenderIdentity identity;
    identity.Bind(12, 3);
    identity.Bind(20, 4);
    identity.SetHost(HostSource, HostCommands);
    return identity;
}

TEST(SenderIdentity, ARemoteSourceSpeaksOnlyAsTheClientBoundToIt) {
    struct Row {
        std::string name;
        uint32_t source;
        uint32_t headerSource;
        uint32_t commandId;
        std::string refusal; // empty: accepted
    };
    // Sources 0 and 9 count as local and may name other clients or send host commands. A binding
    // replaces a remote source's own id: 12 is accepted as 3 but refused as 12, whereas the
    // unbound 30 is accepted as 30. The later rows claim a permitted source, so that only the host
    // rule can refuse them.
    const std::vector<Row> rows = {
        {"local play is routed by its header", 0, 0, Input, ""},
        {"a local source may name another local client", 9, 2, Input, ""},
        {"a local source may send host commands", 0, 0, 8, ""},
        {"a bound client as itself", 12, 3, Input, ""},
        {"a bound client as another client", 12, 4, Input,
         "refused command 2 from client 12 claiming source 4"},
        {"a bound client as its own source id", 12, 12, 1,
         "refused command 1 from client 12 claiming source 12"},
        {"a bound client's exit", 20, 4, 9, ""},
        {"an unbound source as its own id", 30, 30, Input, ""},
        {"an unbound source as a bound client", 30, 3, Input,
         "refused command 2 from client 30 claiming source 3"},
        {"the host adds a player", HostSource, 0, 8, ""},
        {"the host's ready", HostSource, 7, 15, ""},
        {"a client adding a player", 12, 3, 8,
         "refused command 8 from client 12: only the host "
         "sends it"},
        {"a client setting the host id", 20, 4, 10,
         "refused command 10 from client 20: only the host sends it"},
        {"a client kicking", 12, 3, 13,
         "refused command 13 from client 12: only the host sends it"},
        {"an unbound source's game ready", 30, 30, 15,
         "refused command 15 from client 30: only the host sends it"},
    };
    const SenderIdentity identity = ServerIdentity();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An accepted command gives an empty string; a refused one gives the text that the
        // scheduler logs after its WARN prefix.
        EXPECT_EQ(identity.Refusal(row.source, row.headerSource, row.commandId), row.refusal);
    }
}

TEST(SenderIdentity, BindingsFollowTheClientsThatComeAndGo) {
    SenderIdentity identity;
    EXPECT_EQ(identity.Refusal(12, 12, Input), "") << "no bindings: a peer speaks as its id";
    EXPECT_EQ(identity.Refusal(12, 3, Input), "refused command 2 from client 12 claiming source 3");
    identity.Bind(12, 3);
    // Binding 12 to 3 reverses the refusal just above: the same claim of source 3 is now allowed.
    EXPECT_EQ(identity.GetBoundClient(12), 3u);
    // The client reconnects from another source: the old one no longer speaks for it.
    identity.Bind(25, 3);
    // A client has one source at a time, so binding 25 to client 3 also ends the binding of 12.
    // The result is false when a source has no client.
    EXPECT_FALSE(identity.GetBoundClient(12));
    EXPECT_NE(identity.Refusal(12, 3, Input), "");
    EXPECT_EQ(identity.Refusal(25, 3, Input), "");
    identity.Unbind(3);
    // Once unbound, source 25 falls back to its own id: claiming 3 is refused again, while the
    // check below passes with 25.
    EXPECT_NE(identity.Refusal(25, 3, Input), "");
    // Without a named host, no command is the host's alone.
    EXPECT_EQ(identity.Refusal(25, 25, 8), "");
}

TEST(SenderIdentity, TheSchedulerFilesARemoteSendersCommandsOnlyUnderItsBoundClient) {
    Zavediduver::LogCapture log;
    Zavediduver::ClientDataQueue queue(16);
    MultiClientCommandManager managers;
    // Managers exist for the bound clients 3 and 4 but not for sources 12 and 20, so commands can
    // only be filed under the client a source is bound to.
    managers.Create(3);
    managers.Create(4);
    MultiClientCommandScheduler scheduler(queue, managers);
    scheduler.SetMasterExecutorClientID(0);
    Testing::RecordingFactory factory;
    scheduler.SetIncomingCommandFactory(&factory);
    const SenderIdentity identity = ServerIdentity();
    // Has to be set before Update, which checks each message as it files it. With no bindings a
    // peer speaks only as its own id, so even message 1, from 12 claiming 3, would be refused.
    scheduler.SetSenderIdentity(&identity);

    queue.push(Message(Header(1, 0, 3, Testing::RecordedID), 12)); // as itself
    queue.push(Message(Header(2, 0, 4, Testing::RecordedID), 12)); // forged as client 4
    queue.push(Message(Header(3, 0, 0, 8), 12));                   // a host command
    // Header source 0 equals the master id set above, so the accepted command goes to the master
    // manager.
    queue.push(Message(Header(4, 1, 0, 8), HostSource));           // the host's
    queue.push(Message(Header(5, 0, 4, Testing::RecordedID), 20)); // client 4 as itself
    scheduler.Update();

    // Returns the numbers of the incoming commands and empties the manager while doing so, so each
    // manager can be examined once.
    auto numbers = [](CommandManager& manager) {
        std::vector<uint32_t> filed;
        while (IncomingCommand* top = manager.GetTopIncomingCommand()) {
            filed.push_back(top->GetHeader().number);
            manager.EraseTopExecutingCommand();
        }
        return filed;
    };
    EXPECT_EQ(numbers(managers.GetManager(3)), std::vector<uint32_t>{1});
    EXPECT_EQ(numbers(managers.GetManager(4)), std::vector<uint32_t>{5});
    EXPECT_EQ(numbers(managers.GetMasterCommandManager()), std::vector<uint32_t>{4});
    // Messages 2 and 3 are the only ones logged, in queue order. Message 3 claims source 0, which
    // 12 may not use either, but the host rule is the one reported.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  "WARN: refused command 1 from client 12 claiming source 4",
                                  "WARN: refused command 8 from client 12: only the host sends it",
                              }));
}

} // namespace
} // namespace Halvo
