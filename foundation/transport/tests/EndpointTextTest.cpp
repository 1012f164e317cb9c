/*
 * Checks how endpoint texts are read and written, and how socket errors map to disconnect types.
 * Reading goes through UDPSender::EndPointFromString, and one case feeds it the output of
 * EndpointText to show that the two agree.
 */
#include "foundation/transport/EndpointText.h"

#include "foundation/transport/DisconnectHandler.h"
#include "foundation/transport/TransportExceptions.h"
#include "foundation/transport/UDPSender.h"

#include <boost/asio/error.hpp>
#include <boost/system/system_error.hpp>
#include <gtest/gtest.h>

namespace Nerio {
namespace {

// Splitting at the last colon lets an IPv6 address stand without brackets: fe80::2:1:443 is
// address fe80::2:1 and port 443. A port that is empty, not a number or above 65535 becomes 0 and
// does not throw.
TEST(EndpointText, ParsesThePortAfterTheLastColon) {
    struct Row {
        const char* text;
        const char* address;
        unsigned short port;
    };
    const Row rows[] = {
        {"10.0.0.2:7777", "10.0.0.2", 7777},
        {"127.0.0.1:0", "127.0.0.1", 0},
        {"::1:7777", "::1", 7777},
        {"[::1]:7777", "::1", 7777},
        {"fe80::2:1:443", "fe80::2:1", 443},
        {"10.0.0.2:", "10.0.0.2", 0},
        {"10.0.0.2:port", "10.0.0.2", 0},
        {"10.0.0.2:70000", "10.0.0.2", 0},
        {"10.0.0.2:65535", "10.0.0.2", 65535},
        {"10.0.0.2:65536", "10.0.0.2", 0},
        {"10.0.0.2:007777", "10.0.0.2", 7777},
        {"10.0.0.2:+80", "10.0.0.2", 80},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const auto endpoint = UDPSender::EndPointFromString(row.text);
        EXPECT_EQ(endpoint.address().to_string(), row.address);
        EXPECT_EQ(endpoint.port(), row.port);
    }
}

// A text without a colon gets the project's own exception. With a colon, the part before it must
// be a numeric address, as host names are not looked up.
TEST(EndpointText, BadTextsThrowTheirOwnErrors) {
    EXPECT_THROW(UDPSender::EndPointFromString(""), InvalidEndpointStringException);
    EXPECT_THROW(UDPSender::EndPointFromString("10.0.0.2"), InvalidEndpointStringException);
    EXPECT_THROW(UDPSender::EndPointFromString("host.example:7777"), boost::system::system_error);
    EXPECT_THROW(UDPSender::EndPointFromString(":7777"), boost::system::system_error);
}

// IPv6 addresses are written without brackets, so reading one back relies on the split at the last
// colon.
TEST(EndpointText, WritesAddressColonPort) {
    EXPECT_EQ(EndpointText(boost::asio::ip::make_address("10.0.0.2"), 7777), "10.0.0.2:7777");
    EXPECT_EQ(EndpointText(boost::asio::ip::make_address("::1"), 80), "::1:80");
    const auto parsed =
        UDPSender::EndPointFromString(EndpointText(boost::asio::ip::make_address("::1"), 80));
    EXPECT_EQ(parsed.port(), 80) << "what is written reads back";
}

// Only a reset and an end of stream have types of their own here; the timeout and the abort share
// OTHER_ERROR.
TEST(DisconnectType, ByTheErrorsNumber) {
    EXPECT_EQ(GetDisconnectType(boost::asio::error::connection_reset), CONNECTION_RESET);
    EXPECT_EQ(GetDisconnectType(boost::asio::error::eof), END_OF_STREAM);
    EXPECT_EQ(GetDisconnectType(boost::asio::error::timed_out), OTHER_ERROR);
    EXPECT_EQ(GetDisconnectType(boost::asio::error::connection_aborted), OTHER_ERROR);
}

} // namespace
} // namespace Nerio
