#include "foundation/transport/ClientEndpointManager.h"
#include "foundation/transport/PacketGenerator.h"
#include "foundation/transport/PacketRTT.h"
#include "foundation/transport/ReliableSenderProcessor.h"
#include "foundation/transport/SenderProcessor.h"
#include "foundation/transport/tests/TransportTestSupport.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <thread>

namespace Nerio {
namespace {

using namespace std::chrono_literals;

// Blocks in Send until released, so a test can hold the sender thread inside a pass.
class GateSender : public Testing::RecordingSender {
public:
    void Send(Zavediduver::Buffer& bytes, const std::string& endpoint) override {
        Pass();
        RecordingSender::Send(bytes, endpoint);
    }
    void SendReliable(Zavediduver::Buffer& bytes, const std::string& endpoint) override {
        Pass();
        RecordingSender::SendReliable(bytes, endpoint);
    }
    void WaitUntilEntered() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_entered; });
    }
    void Open() {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    void Pass() {
        std::unique_lock lock(m_mutex);
        m_entered = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_open = false;
};

struct SenderThreadFixture : ::testing::Test {
    SenderThreadFixture() { registry.AddClient(1, "10.0.0.2:7777"); }
    void Queue(uint32_t index) {
        Zavediduver::ClientData message;
        message.destination = 1;
        message.payload = Zavediduver::Buffer(17);
        message.payload[0] = static_cast<unsigned char>(index);
        ASSERT_TRUE(outgoing.push(message));
    }
    bool WaitForSent(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (sender.Count() < count) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(100us);
        }
        return true;
    }

    ClientEndpointManager registry;
    AckQueue acks{256};
    Zavediduver::ClientDataQueue outgoing{256};
    PacketGenerator generator;
    PacketRTT rtt{nullptr, &acks};
    Testing::RecordingSender sender;
    SenderProcessor processor{&sender, &registry, &generator, &rtt, &outgoing};
};

TEST_F(SenderThreadFixture, StopSendsWhatWasQueuedBeforeIt) {
    std::thread thread([this] { processor.Start(); });
    for (uint32_t i = 0; i < 5; ++i) {
        Queue(i); // queued, never woken for
    }
    processor.Stop();
    thread.join();
    EXPECT_EQ(sender.Count(), 5u);
}

TEST_F(SenderThreadFixture, StopBeforeTheThreadStartsDoesNotHang) {
    processor.Stop();
    Queue(0);
    std::thread thread([this] { processor.Start(); });
    thread.join();
    EXPECT_EQ(sender.Count(), 1u) << "what was queued still goes out";
}

TEST_F(SenderThreadFixture, NoWakeIsLost) {
    std::thread thread([this] { processor.Start(); });
    std::mt19937 random(7);
    for (uint32_t i = 0; i < 300; ++i) {
        Queue(i);
        processor.Wake();
        // Stagger the next message around the end of the pass this wake caused.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 50));
        ASSERT_TRUE(WaitForSent(i + 1)) << "message " << i << " waits for a wake that came";
    }
    processor.Stop();
    thread.join();
}

TEST(SenderThread, StopWaitsForThePassInProgress) {
    ClientEndpointManager registry;
    registry.AddClient(1, "10.0.0.2:7777");
    AckQueue acks{16};
    Zavediduver::ClientDataQueue outgoing{16};
    PacketGenerator generator;
    PacketRTT rtt{nullptr, &acks};
    GateSender gate;
    SenderProcessor processor{&gate, &registry, &generator, &rtt, &outgoing};

    std::thread thread([&] { processor.Start(); });
    Zavediduver::ClientData message;
    message.destination = 1;
    message.payload = Zavediduver::Buffer(17);
    ASSERT_TRUE(outgoing.push(message));
    processor.Wake();
    gate.WaitUntilEntered();

    auto stopped = std::async(std::launch::async, [&] { processor.Stop(); });
    EXPECT_EQ(stopped.wait_for(50ms), std::future_status::timeout);
    gate.Open();
    stopped.get();
    EXPECT_EQ(gate.Count(), 1u);
    thread.join();
}

TEST(SenderThread, DestroyingARunningReliableProcessorKeepsItsChannelsToTheEnd) {
    ClientEndpointManager registry;
    registry.AddReliableClient(1, "10.0.0.2:7777");
    registry.AddUnreliableClient(1, "10.0.0.2:8888");
    AckQueue acks{16};
    Zavediduver::ClientDataQueue outgoing{16};
    PacketGenerator generator;
    PacketRTT rtt{nullptr, &acks};
    GateSender gate;
    auto owned =
        std::make_unique<ReliableSenderProcessor>(&gate, &registry, &generator, &rtt, &outgoing);
    ReliableSenderProcessor* processor = owned.get();

    std::thread thread([processor] { processor->Start(); });
    Zavediduver::ClientData message;
    message.destination = 1;
    message.reliable = 1;
    message.payload = Zavediduver::Buffer(17);
    ASSERT_TRUE(outgoing.push(message));
    ASSERT_TRUE(outgoing.push(message));
    processor->Wake();
    gate.WaitUntilEntered(); // the pass holds the first message

    // Destroyed without a Stop first: the pass must still send as the reliable processor.
    auto destroyed = std::async(std::launch::async, [&] { owned.reset(); });
    EXPECT_EQ(destroyed.wait_for(50ms), std::future_status::timeout);
    gate.Open();
    destroyed.get();
    thread.join();
    const auto sent = gate.Take();
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& packet : sent) {
        EXPECT_TRUE(packet.reliable);
        EXPECT_EQ(packet.endpoint, "10.0.0.2:7777");
    }
}

} // namespace
} // namespace Nerio
