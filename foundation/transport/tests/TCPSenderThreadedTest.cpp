// The TCP sender's write queue on a real connection over 127.0.0.1, run by the test thread.
// Every Send before the context runs is queued behind the first write, whose completion runs
// only after them, so the queue's length is exactly the number of messages sent.
#include "foundation/transport/TCPSender.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/tests/LogCapture.h"
#include "testsupport/transport/LoopbackStack.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>

namespace Nerio {
namespace {

using boost::asio::ip::tcp;

struct WriteQueueFixture : ::testing::Test {
    WriteQueueFixture() {
        client.connect(listener.local_endpoint());
        listener.accept(server);
        sender.AddConnection("s:1", &client);
        sender.SetDisconnectHandler(&handler);
    }
    // Message `index` is its number twice, so a cut or a skipped message shows.
    void Send(uint32_t index) {
        Zavediduver::BinaryStream stream;
        stream.WriteValue(index);
        stream.WriteValue(index);
        Zavediduver::Buffer bytes = stream.MoveBuffer();
        sender.Send(bytes, "s:1");
    }
    // The numbers of the messages the peer reads before the end of the stream; false when
    // the stream does not end within two seconds.
    bool ReadToEnd(std::vector<uint32_t>& numbers) {
        Zavediduver::Buffer bytes;
        while (true) {
            pollfd readable{server.native_handle(), POLLIN, 0};
            if (::poll(&readable, 1, 2000) != 1) {
                return false;
            }
            unsigned char chunk[4096];
            boost::system::error_code error;
            const std::size_t count = server.read_some(boost::asio::buffer(chunk), error);
            if (error == boost::asio::error::eof) {
                break;
            }
            bytes.insert(bytes.end(), chunk, chunk + count);
        }
        Zavediduver::ByteReader in(bytes.data(), bytes.size());
        while (in.Remaining() >= 8) {
            const uint32_t first = in.Read<uint32_t>("number");
            EXPECT_EQ(in.Read<uint32_t>("number again"), first);
            numbers.push_back(first);
        }
        EXPECT_EQ(in.Remaining(), 0u) << "messages go out whole";
        return true;
    }

    boost::asio::io_context context;
    tcp::acceptor listener{context, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0)};
    tcp::socket client{context};
    tcp::socket server{context};
    Testing::RecordingDisconnectHandler handler;
    TCPSender sender;
};

TEST_F(WriteQueueFixture, AFullQueueClosesTheConnectionAndReportsAnError) {
    Zavediduver::LogCapture capture;
    for (uint32_t index = 0; index <= TCPSender::kMaxQueuedWrites; ++index) {
        Send(index);
    }
    context.run(); // returns once the close has ended all socket work
    const std::vector<std::pair<std::string, DisconnectType>> expected = {{"s:1", OTHER_ERROR}};
    EXPECT_EQ(handler.Recorded(), expected);
    EXPECT_FALSE(client.is_open());

    context.restart();
    Send(5000); // the connection is gone: dropped without a word
    context.run();

    std::vector<uint32_t> numbers;
    ASSERT_TRUE(ReadToEnd(numbers)) << "the peer sees the end of the stream";
    EXPECT_LT(numbers.size(), TCPSender::kMaxQueuedWrites);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        ASSERT_EQ(numbers[i], i) << "what arrived is the stream's start, without a hole";
    }
    EXPECT_THAT(capture.Messages(),
                ::testing::ElementsAre(
                    "ERROR: TCPSender: the peer is not reading; closing the connection to s:1"));
}

TEST_F(WriteQueueFixture, AWriteErrorEmptiesTheQueueSoItsBoundCountsAfresh) {
    Zavediduver::LogCapture capture;
    client.shutdown(tcp::socket::shutdown_send); // every write fails from now on
    for (int batch = 0; batch < 2; ++batch) {
        for (uint32_t index = 0; index < TCPSender::kMaxQueuedWrites; ++index) {
            Send(index);
        }
        context.restart();
        context.run();
    }
    EXPECT_TRUE(handler.Recorded().empty()) << "neither batch filled the queue";
    EXPECT_TRUE(client.is_open());
    EXPECT_THAT(capture.Messages(),
                ::testing::ElementsAre("ERROR: TCPSender: Broken pipe[system:32]",
                                       "ERROR: TCPSender: Broken pipe[system:32]"))
        << "one failed write per batch; the rest were dropped with it";
}

} // namespace
} // namespace Nerio
