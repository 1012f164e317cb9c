/*
 * Checks which client id, if any, an incoming header is credited with. A registry binds each id to
 * one endpoint text per channel, reliable and unreliable. The firewall compares a sender's text
 * with that registry, and in its open and first-from-id modes it also writes new bindings into it.
 * The tests therefore look at the registry after firewall calls, and the order of the calls within
 * a test matters.
 */
#include "foundation/transport/ClientEndpointManager.h"
#include "foundation/transport/NetworkFirewall.h"
#include "foundation/transport/OpenClientEndpointManager.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Nerio {
namespace {

constexpr unsigned int kNone = ClientEndpointManager::kNoClient;

// The starting text differs from the empty one, so an output left untouched can be told from a
// channel registered without an endpoint.
std::string Reliable(const ClientEndpointManager& registry, unsigned int id) {
    std::string endpoint = "<none>";
    registry.GetReliableClient(id, endpoint);
    return endpoint;
}

std::string Unreliable(const ClientEndpointManager& registry, unsigned int id) {
    std::string endpoint = "<none>";
    registry.GetUnreliableClient(id, endpoint);
    return endpoint;
}

TEST(ClientEndpointManager, BindsIdsAndTextsOneToOnePerChannel) {
    ClientEndpointManager registry;
    registry.AddClient(1, "10.0.0.2:7777");
    EXPECT_EQ(Reliable(registry, 1), "10.0.0.2:7777");
    EXPECT_EQ(Unreliable(registry, 1), "10.0.0.2:7777");
    EXPECT_EQ(registry.GetClientID("10.0.0.2:7777"), 1u);

    // A text belongs to one id at a time. The refused call leaves no trace of id 2, not even an
    // entry without endpoints.
    registry.AddClient(2, "10.0.0.2:7777"); // held by 1: not given again
    EXPECT_FALSE(registry.HasClientID(2));
    EXPECT_EQ(registry.GetClientID("10.0.0.2:7777"), 1u);

    // Moving id 1 must also release its old text, or the lookup by text would still lead to id 1.
    registry.AddClient(1, "10.0.0.3:7777"); // replaces 1's earlier endpoints
    EXPECT_EQ(registry.GetClientID("10.0.0.2:7777"), kNone);
    EXPECT_EQ(Reliable(registry, 1), "10.0.0.3:7777");

    EndpointPair pair;
    EXPECT_TRUE(registry.GetClient(1, pair));
    EXPECT_EQ(pair.reliable, "10.0.0.3:7777");
    EXPECT_EQ(pair.unreliable, "10.0.0.3:7777");
    EXPECT_FALSE(registry.GetClient(9, pair));
}

TEST(ClientEndpointManager, OneChannelAtATime) {
    ClientEndpointManager registry;
    registry.AddReliableClient(4, "a:1");
    EXPECT_EQ(Reliable(registry, 4), "a:1");
    EXPECT_EQ(Unreliable(registry, 4), "") << "the other channel gets the empty text";
    registry.AddUnreliableClient(4, "b:2");
    EXPECT_EQ(Unreliable(registry, 4), "b:2");
    EXPECT_EQ(Reliable(registry, 4), "a:1");

    registry.AddUnreliableClient(5, "c:3");
    EXPECT_EQ(Reliable(registry, 5), "");
    EXPECT_TRUE(registry.HasClientID(5));

    // The lookup for one channel ignores the other channel's texts, while GetClientID finds a text
    // on either.
    EXPECT_EQ(registry.GetReliableClientID("b:2"), kNone);
    EXPECT_EQ(registry.GetUnreliableClientID("b:2"), 4u);
    EXPECT_EQ(registry.GetClientID("b:2"), 4u);

    registry.RemoveReliableEndpoint("a:1"); // and 4's unreliable entry with it
    EXPECT_FALSE(registry.HasClientID(4));
    EXPECT_EQ(registry.GetClientID("b:2"), kNone);

    registry.RemoveUnreliableEndpoint("c:3");
    EXPECT_FALSE(registry.HasClientID(5));

    registry.AddClient(6, "d:4");
    registry.RemoveEndpoint("d:4");
    EXPECT_EQ(registry.GetClientID("d:4"), kNone);
    registry.AddClient(7, "e:5");
    registry.RemoveClientID(7);
    EXPECT_EQ(registry.GetClientID("e:5"), kNone);
}

TEST(OpenClientEndpointManager, NewcomersGetIdsFromTenFreedFirst) {
    ClientEndpointManager registry;
    OpenClientEndpointManager open(registry);
    EXPECT_EQ(open.AddEndpoint("a:1"), 10u);
    EXPECT_EQ(open.AddEndpoint("b:2"), 11u);
    EXPECT_EQ(open.AddEndpoint("a:1"), 10u);
    EXPECT_TRUE(open.HasEndpoint("b:2"));
    EXPECT_EQ(Unreliable(registry, 11), "b:2");

    // The freed 10 goes to the next newcomer before the unused 12 does. Removing by endpoint and
    // removing by id both free the id.
    open.RemoveEndpoint("a:1");
    EXPECT_FALSE(open.HasEndpoint("a:1"));
    EXPECT_EQ(open.AddEndpoint("c:3"), 10u);
    open.RemoveClientID(11);
    EXPECT_FALSE(open.HasClientID(11));
    EXPECT_EQ(open.AddEndpoint("d:4"), 11u);

    open.SetOpenClientID(10);
    EXPECT_FALSE(open.HasClientID(10));
    EXPECT_TRUE(open.HasClientID(11));

    // Freed ids go out first, so the answer 12 shows that neither 3 nor the 10 dropped by
    // SetOpenClientID is waiting for reuse.
    open.FreeClientID(3); // the ids below 10 are never handed out
    EXPECT_EQ(open.AddEndpoint("e:5"), 12u);
}

struct FirewallFixture : ::testing::Test {
    static OvoloHeader Header(uint32_t source, uint8_t reliable) {
        OvoloHeader header;
        header.protocol = 4919;
        header.source = source;
        header.reliable = reliable;
        return header;
    }
    // The firewall is constructed from a reference to the registry, so the registry has to be
    // declared first.
    ClientEndpointManager registry;
    NetworkFirewall firewall{registry};
};

TEST_F(FirewallFixture, ClosedModeCreditsOnlyTheRegisteredEndpoint) {
    registry.AddClient(1, "10.0.0.2:7777");
    registry.AddReliableClient(2, "10.0.0.3:7777");
    struct Row {
        const char* name;
        std::string endpoint;
        OvoloHeader header;
        unsigned int expected;
    };
    // The source id in the header is only a claim. It counts when the sender's whole text, port
    // included, equals the one registered for that id on the header's channel. Client 2 has a
    // reliable endpoint only, so its unreliable packet is refused even from the same address.
    const Row rows[] = {
        {"registered, reliable", "10.0.0.2:7777", Header(1, 1), 1},
        {"registered, unreliable", "10.0.0.2:7777", Header(1, 0), 1},
        {"another endpoint", "10.0.0.9:7777", Header(1, 1), NetworkFirewall::kRefused},
        {"another port", "10.0.0.2:7778", Header(1, 0), NetworkFirewall::kRefused},
        {"unknown id", "10.0.0.2:7777", Header(5, 1), NetworkFirewall::kRefused},
        {"a source 0 newcomer", "10.0.0.4:1", Header(0, 1), NetworkFirewall::kRefused},
        {"no endpoint on that channel", "10.0.0.3:7777", Header(2, 0), NetworkFirewall::kRefused},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(firewall.GetAssignedID(row.endpoint, row.header), row.expected);
    }
}

TEST_F(FirewallFixture, OpenModeAdmitsSourceZeroNewcomers) {
    firewall.EnableOpenMode();
    // Source 0 is what marks a newcomer, so an unregistered id such as 3 is refused in open mode
    // too.
    EXPECT_EQ(firewall.GetAssignedID("a:1", Header(3, 1)), NetworkFirewall::kRefused);
    EXPECT_EQ(firewall.GetAssignedID("a:1", Header(0, 1)), 10u);
    EXPECT_EQ(firewall.GetAssignedID("a:1", Header(0, 0)), 10u) << "the id holds both channels";
    EXPECT_EQ(firewall.GetAssignedID("b:2", Header(0, 0)), 11u);
    EXPECT_EQ(firewall.GetAssignedID("a:1", Header(10, 1)), 10u)
        << "ids from 10 take the closed check";
    // b:2 holds 11, so its claim to be 10 fails: open mode does not let one admitted client speak
    // for another.
    EXPECT_EQ(firewall.GetAssignedID("b:2", Header(10, 1)), NetworkFirewall::kRefused);
    firewall.DisableOpenMode();
    EXPECT_EQ(firewall.GetAssignedID("c:3", Header(0, 1)), NetworkFirewall::kRefused);
}

TEST_F(FirewallFixture, FirstFromIdTiesEachChannelToItsFirstSender) {
    // The id must be registered before a first sender can take it. The placeholder fills both
    // channels until then, and each channel is replaced on its own.
    registry.AddClient(5, "placeholder");
    firewall.EnableFirstFromID();
    EXPECT_EQ(firewall.GetAssignedID("y:2", Header(5, 1)), 5u);
    EXPECT_EQ(Reliable(registry, 5), "y:2");
    EXPECT_EQ(Unreliable(registry, 5), "placeholder");
    EXPECT_EQ(firewall.GetAssignedID("z:3", Header(5, 1)), NetworkFirewall::kRefused);
    EXPECT_EQ(firewall.GetAssignedID("y:2", Header(5, 1)), 5u);

    EXPECT_EQ(firewall.GetAssignedID("u:9", Header(5, 0)), 5u);
    EXPECT_EQ(Unreliable(registry, 5), "u:9");
    // y:2 is tied to id 5 on the reliable channel only; u:9 came first on the unreliable one, so
    // y:2 is refused there.
    EXPECT_EQ(firewall.GetAssignedID("y:2", Header(5, 0)), NetworkFirewall::kRefused);

    EXPECT_EQ(firewall.GetAssignedID("q:1", Header(6, 1)), NetworkFirewall::kRefused)
        << "only registered ids are assigned";

    firewall.RemoveFirstID(5);
    EXPECT_EQ(firewall.GetAssignedID("z:3", Header(5, 1)), 5u) << "forgotten, so assigned anew";
}

// The registry can turn a binding down, because a text belongs to one id. The firewall must then
// refuse the packet and leave the channel open, or id 5 would be tied to a sender it never got.
// The refused attempts log nothing, which is why three lines are expected.
TEST_F(FirewallFixture, FirstFromIdAcceptsOnlyWhatTheRegistryTook) {
    Zavediduver::LogCapture capture;
    registry.AddClient(5, "placeholder");
    registry.AddClient(6, "y:2");
    firewall.EnableFirstFromID();
    for (uint8_t reliable : {1, 0}) {
        EXPECT_EQ(firewall.GetAssignedID("y:2", Header(5, reliable)), NetworkFirewall::kRefused)
            << "y:2 is 6's, so the registry keeps 5 where it was";
    }
    EXPECT_EQ(Reliable(registry, 5), "placeholder");
    EXPECT_EQ(Unreliable(registry, 5), "placeholder");
    for (uint8_t reliable : {1, 0}) {
        EXPECT_EQ(firewall.GetAssignedID("z:3", Header(5, reliable)), 5u)
            << "still waiting for its first sender";
    }
    EXPECT_EQ(firewall.GetAssignedID("y:2", Header(6, 1)), 6u);
    EXPECT_THAT(capture.Messages(),
                ::testing::ElementsAre("INFO: FromID 5 (reliable) assigned endpoint z:3",
                                       "INFO: FromID 5 (unreliable) assigned endpoint z:3",
                                       "INFO: FromID 6 (reliable) assigned endpoint y:2"));
}

TEST_F(FirewallFixture, OpenModeHandsOutAtMost4096Ids) {
    firewall.EnableOpenMode();
    const auto newcomer = [](unsigned int n) { return "10.1.0.1:" + std::to_string(n); };
    // n % 2 alternates the channels, so reliable and unreliable newcomers count towards the same
    // limit. The ids run from 10 to 10 + 4095 = 4105.
    for (unsigned int n = 0; n < OpenClientEndpointManager::kMaxOpenClients; ++n) {
        ASSERT_EQ(firewall.GetAssignedID(newcomer(n), Header(0, n % 2)), 10u + n) << n;
    }
    EXPECT_EQ(firewall.GetAssignedID(newcomer(4096), Header(0, 1)), NetworkFirewall::kRefused);
    EXPECT_EQ(firewall.GetAssignedID(newcomer(0), Header(0, 1)), 10u) << "known texts keep theirs";
    EXPECT_EQ(firewall.GetAssignedID(newcomer(4095), Header(4105, 0)), 4105u);

    // RemoveFirstID also gives up an open client's id. That makes room for exactly one newcomer,
    // who gets the freed 10, and the next one is refused again.
    firewall.RemoveFirstID(10); // frees one
    EXPECT_EQ(firewall.GetAssignedID(newcomer(4096), Header(0, 1)), 10u);
    EXPECT_EQ(firewall.GetAssignedID(newcomer(4097), Header(0, 1)), NetworkFirewall::kRefused);
}

TEST_F(FirewallFixture, AssignmentsAreLogged) {
    Zavediduver::LogCapture capture;
    registry.AddClient(5, "placeholder");
    firewall.EnableFirstFromID();
    // The second, identical packet is accepted as a known sender and adds no line, so a steady
    // stream of packets does not fill the log.
    firewall.GetAssignedID("y:2", Header(5, 1));
    firewall.GetAssignedID("y:2", Header(5, 1));
    firewall.EnableOpenMode();
    firewall.GetAssignedID("a:1", Header(0, 0));
    firewall.GetAssignedID("a:1", Header(0, 0)); // logged once per id and channel
    firewall.RemoveFirstID(5);
    EXPECT_THAT(capture.Messages(),
                ::testing::ElementsAre("INFO: FromID 5 (reliable) assigned endpoint y:2",
                                       "INFO: Endpoint a:1 (unreliable) assigned fromID 10",
                                       "INFO: Removed frist from ID 5"));
}

// The first check passes without any setup, so 4919 is the protocol id a new firewall starts with.
// SetPacketProtocol replaces it, and the packet refused just before becomes valid.
TEST_F(FirewallFixture, ProtocolIsCheckedAgainstTheConfiguredId) {
    Ovolo packet;
    packet.header.protocol = 4919;
    EXPECT_TRUE(firewall.IsPacketValid(packet));
    packet.header.protocol = 4918;
    EXPECT_FALSE(firewall.IsPacketValid(packet));
    firewall.SetPacketProtocol(4918);
    EXPECT_TRUE(firewall.IsPacketValid(packet));
}

} // namespace
} // namespace Nerio
