#include "foundation/transport/ClientEndpointManager.h"
#include "foundation/transport/PacketGenerator.h"
#include "foundation/transport/PacketRTT.h"
#include "foundation/transport/ReliableSenderProcessor.h"
#include "foundation/transport/SenderProcessor.h"
#include "foundation/transport/tests/TransportTestSupport.h"
#include "foundation/utilities/Timer.h"

#include <atomic>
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

// A clock the test moves while the sender thread reads it.
class SharedClock : public Zavediduver::Clock {
public:
    uint64_t NowMicroseconds() const override { return m_now; }
    void AdvanceMilliseconds(uint64_t ms) { m_now += ms * 1000; }

private:
    std::atomic<uint64_t> m_now{1'000'000};
};

// The sender thread under the default durations (late after 200 ms, timed out after 1000 ms).
// Acknowledgements, timeouts and resends are steps of a send pass, and a pass runs only when
// a wake finds messages queued: the game client queues a command every tick and wakes the
// sender every frame, so while it plays no step is skipped, and an idle connection has no
// reliable message that TCP does not deliver by itself.
TEST(SenderThread, AcksTimeoutsAndResendsRunInThePassesOfTraffic) {
    SharedClock time;
    Zavediduver::Timer clock(time);
    clock.Start();
    ClientEndpointManager registry;
    registry.AddReliableClient(1, "t:1");
    registry.AddUnreliableClient(1, "u:1");
    AckQueue acks{256};
    Zavediduver::ClientDataQueue outgoing{256};
    PacketGenerator generator;
    generator.SetLocalSequenceNumber(5);
    PacketRTT rtt{&clock, &acks};
    Testing::RecordingSender sender;
    ReliableSenderProcessor processor{&sender, &registry, &generator, &rtt, &outgoing};
    std::thread thread([&] { processor.Start(); });

    const auto frame = [&](uint8_t reliable, std::size_t sentAfter) {
        Zavediduver::ClientData message;
        message.destination = 1;
        message.reliable = reliable;
        message.payload = Zavediduver::Buffer(17);
        ASSERT_TRUE(outgoing.push(message));
        processor.Wake();
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (sender.Count() < sentAfter && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(100us);
        }
        ASSERT_EQ(sender.Count(), sentAfter);
    };
    const auto idleWake = [&](std::size_t sentBefore) {
        processor.Wake();
        std::this_thread::sleep_for(20ms);
        EXPECT_EQ(sender.Count(), sentBefore) << "a pass without traffic sends nothing";
    };

    frame(1, 1); // A, sequence 5
    time.AdvanceMilliseconds(300);
    ASSERT_TRUE(acks.push({5, clock.Time()}));
    idleWake(1);
    EXPECT_EQ(acks.write_available(), 255u) << "the acknowledgement waits for traffic";
    frame(0, 2); // B: its pass takes the acknowledgement, so A is not resent
    frame(1, 3); // D, sequence 6
    time.AdvanceMilliseconds(300);
    idleWake(3);
    frame(0, 5); // E, and D resent because it is late
    time.AdvanceMilliseconds(1000);
    frame(0, 6); // F: D times out
    time.AdvanceMilliseconds(300);
    frame(0, 7); // G: nothing left to resend
    processor.Stop();
    thread.join();

    const auto sent = sender.Take();
    ASSERT_EQ(sent.size(), 7u);
    const std::pair<bool, const char*> channels[] = {{true, "t:1"},  {false, "u:1"}, {true, "t:1"},
                                                     {false, "u:1"}, {false, "u:1"}, {false, "u:1"},
                                                     {false, "u:1"}};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].reliable, channels[i].first);
        EXPECT_EQ(sent[i].endpoint, channels[i].second);
    }
    EXPECT_EQ(sent[2].packet.header.sequence, 6u);
    EXPECT_EQ(sent[4].packet, sent[2].packet) << "the resend is D unchanged";
    EXPECT_EQ(acks.write_available(), 256u);
    EXPECT_EQ(processor.GetCongestionAnalyzer().GetSmoothedAverageRTT(), 300u);
    EXPECT_EQ(processor.GetPacketCache().Size(), 0u) << "A acknowledged, D timed out";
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
