#include "foundation/transport/RefusalLog.h"

#include "foundation/transport/ClientEndpointManager.h"
#include "foundation/transport/NetworkFirewall.h"
#include "foundation/transport/RecieverProcessor.h"
#include "foundation/transport/tests/TransportTestSupport.h"
#include "foundation/utilities/tests/FakeClock.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Nerio {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A flood of forged datagrams costs the network thread a line a second, not a line a packet,
// and the lines still say how many there were.
TEST(RefusalLog, AHundredThousandRefusalsInASecondCostTwoLinesWithTheirCount) {
    Zavediduver::FakeClock clock;
    Zavediduver::LogCapture capture;
    {
        ClientEndpointManager registry;
        registry.AddClient(1, "10.0.0.2:7777");
        NetworkFirewall firewall(registry);
        AckQueue acks(16);
        Zavediduver::ClientDataQueue incoming(16);
        RecieverProcessor processor(&firewall, &acks, &incoming);
        processor.SetRefusalClock(clock);
        const Zavediduver::Buffer forged = Testing::ToBytes(Testing::MakePacket(4, 17, 0));
        for (int packet = 0; packet < 100'000; ++packet) {
            processor.RecieveDatagram(forged, "10.0.0.9:7777");
            clock.AdvanceMicroseconds(10);
        }
        EXPECT_EQ(incoming.read_available(), 0u);
    } // the processor writes what it still counts as it goes
    EXPECT_THAT(capture.Messages(),
                ElementsAre("WARN: Recieved packet from invalid endpoint 10.0.0.9:7777",
                            "WARN: Recieved packet from invalid endpoint 10.0.0.9:7777 (99999 "
                            "more refused since)"));
}

TEST(RefusalLog, RefusalsAreCountedPerEndpointAndReason) {
    struct Refusal {
        RefusalReason reason;
        std::string endpoint;
        uint64_t thenMilliseconds = 0; // the clock moves on after it
    };
    struct Row {
        const char* name;
        std::vector<Refusal> refusals;
        std::vector<std::string> lines;
    };
    const auto many = [](int count, const std::string& endpoint) {
        std::vector<Refusal> refusals;
        for (int i = 0; i < count; ++i) {
            refusals.push_back({RefusalReason::WrongProtocol, endpoint, 1});
        }
        return refusals;
    };
    std::vector<Refusal> forgedEndpoints;
    for (int port = 0; port < 20; ++port) {
        forgedEndpoints.push_back(
            {RefusalReason::UnknownEndpoint, "9.9.9.9:" + std::to_string(port)});
    }
    std::vector<std::string> forgedLines;
    for (int port = 0; port < 16; ++port) {
        forgedLines.push_back("WARN: Recieved packet from invalid endpoint 9.9.9.9:" +
                              std::to_string(port));
    }
    forgedLines.emplace_back("WARN: Refused 4 packets from other endpoints");
    const std::vector<Row> rows = {
        {"each endpoint and reason speaks once in its own words",
         {{RefusalReason::WrongProtocol, "a:1"},
          {RefusalReason::UnknownEndpoint, "a:1"},
          {RefusalReason::Unreadable, "b:2"}},
         {"WARN: Recieved invalid packet from a:1",
          "WARN: Recieved packet from invalid endpoint a:1",
          "ERROR: Error occoured recieving packet from b:2"}},
        {"the count is written once the second has passed",
         many(1500, "a:1"),
         {"WARN: Recieved invalid packet from a:1",
          "WARN: Recieved invalid packet from a:1 (999 more refused since)",
          "WARN: Recieved invalid packet from a:1 (500 more refused since)"}},
        {"an endpoint quiet for a second is news again",
         {{RefusalReason::WrongProtocol, "a:1", 2500}, {RefusalReason::WrongProtocol, "a:1"}},
         {"WARN: Recieved invalid packet from a:1", "WARN: Recieved invalid packet from a:1"}},
        {"endpoints beyond those counted one by one share a line", forgedEndpoints, forgedLines},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Zavediduver::FakeClock clock;
        Zavediduver::LogCapture capture;
        {
            RefusalLog log(clock);
            for (const Refusal& refusal : row.refusals) {
                log.Refuse(refusal.reason, refusal.endpoint);
                clock.AdvanceMilliseconds(refusal.thenMilliseconds);
            }
        }
        EXPECT_THAT(capture.Messages(), ElementsAreArray(row.lines));
    }
}

} // namespace
} // namespace Nerio
