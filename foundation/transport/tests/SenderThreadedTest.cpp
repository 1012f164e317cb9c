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
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <thread>

namespace Nerio {
namespace {

using namespace std::chrono_literals;

// Holds every send until the test lets it through, so the test acts at known points of the
// sender thread's passes: while a send waits, the pass before it is over and the rest of this
// pass has not begun.
class GateSender : public Testing::RecordingSender {
public:
    void Send(Zavediduver::Buffer& bytes, const std::string& endpoint) override {
        Wait();
        RecordingSender::Send(bytes, endpoint);
    }
    void SendReliable(Zavediduver::Buffer& bytes, const std::string& endpoint) override {
        Wait();
        RecordingSender::SendReliable(bytes, endpoint);
    }
    // Waits for the next send, runs `meanwhile`, then lets the send through.
    ::testing::AssertionResult Step(const std::function<void()>& meanwhile = [] {}) {
        std::unique_lock lock(m_mutex);
        if (!m_changed.wait_for(lock, 10s, [this] { return m_entered > m_released; })) {
            return ::testing::AssertionFailure() << "no send after " << m_released;
        }
        meanwhile();
        ++m_released;
        m_changed.notify_all();
        return ::testing::AssertionSuccess();
    }
    // Returns once a send waits.
    void WaitUntilEntered() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_entered > 0; });
    }
    // Every waiting and later send goes through at once.
    void Open() {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    void Wait() {
        std::unique_lock lock(m_mutex);
        const uint64_t ticket = m_entered++;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_open || m_released > ticket; });
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    uint64_t m_entered = 0;
    uint64_t m_released = 0;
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
// a wake finds messages queued (see SenderProcessor::RunSendLoop for why that suffices).
TEST(SenderThread, AcksTimeoutsAndResendsRunInThePassesOfTraffic) {
    SharedClock time;
    Zavediduver::Timer clock(time);
    clock.Start(); // at 0 ms
    ClientEndpointManager registry;
    registry.AddReliableClient(1, "t:1");
    registry.AddUnreliableClient(1, "u:1");
    AckQueue acks{256};
    Zavediduver::ClientDataQueue outgoing{256};
    PacketGenerator generator;
    generator.SetLocalSequenceNumber(5);
    PacketRTT rtt{&clock, &acks};
    GateSender sender;
    ReliableSenderProcessor processor{&sender, &registry, &generator, &rtt, &outgoing};
    std::thread thread([&] { processor.Start(); });

    const auto frame = [&](uint8_t reliable) {
        Zavediduver::ClientData message;
        message.destination = 1;
        message.reliable = reliable;
        message.payload = Zavediduver::Buffer(17);
        ASSERT_TRUE(outgoing.push(message));
        processor.Wake();
    };
    frame(1); // A, sequence 5, sent at 0
    ASSERT_TRUE(sender.Step());
    frame(0); // B: its pass takes A's acknowledgement, so A is never resent
    ASSERT_TRUE(sender.Step([&] {
        time.AdvanceMilliseconds(300);
        ASSERT_TRUE(acks.push({5, clock.Time()}));
    }));
    // E takes D's sequence, as every unreliable message after a reliable one does; it is
    // sent later, so that only D's entry is late when D is resent.
    frame(1); // D, sequence 6, sent at 300
    ASSERT_TRUE(sender.Step([&] { time.AdvanceMilliseconds(100); }));
    frame(0); // E, sent at 400: D is late by the end of this pass, and resent
    ASSERT_TRUE(sender.Step([&] { time.AdvanceMilliseconds(100); }));
    ASSERT_TRUE(sender.Step());
    frame(0); // F: D times out
    ASSERT_TRUE(sender.Step([&] { time.AdvanceMilliseconds(1000); }));
    frame(0); // G: late, but nothing cached is left to resend
    ASSERT_TRUE(sender.Step([&] { time.AdvanceMilliseconds(300); }));
    sender.Open();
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
    EXPECT_EQ(acks.write_available(), 256u) << "the acknowledgement was taken";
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
