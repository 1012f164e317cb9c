/*
 * Feeds hand-picked numbers and times through the acknowledgement path: packet numbering with the
 * ack fields of outgoing headers, the matching of arrived acknowledgements to sent packets, and
 * the averaging of round-trip times. In AckFixture the generator asks the builder for ack fields,
 * and the builder works on a received list and a use count table that the tests change and read
 * directly. RttFixture moves the clock by hand, so ages are exact and no test has to wait.
 */
#include "foundation/transport/AckProcessor.h"
#include "foundation/transport/CongestionAnalyzer.h"
#include "foundation/transport/PacketGenerator.h"
#include "foundation/transport/PacketRTT.h"
#include "foundation/transport/TransportExceptions.h"
#include "foundation/utilities/ClientData.h"
#include "foundation/utilities/Timer.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Nerio {
namespace {

Zavediduver::ClientData Message(uint8_t reliable) {
    Zavediduver::ClientData message;
    message.source = 1;
    message.destination = 0;
    message.reliable = reliable;
    message.payload = Zavediduver::Buffer(17);
    return message;
}

// Generate advances the counter, while GenerateAckless stamps its current value and leaves it
// alone. After 0 and 1 the reliable packet therefore carries 2, the next unreliable one carries 2
// as well, and the counter ends at 3.
TEST(PacketGenerator, ReliablePacketsCarryTheNextUnreliableSequence) {
    PacketGenerator generator;
    generator.SetProtocolID(4919);
    const Ovolo first = generator.Generate(Message(0));
    const Ovolo second = generator.Generate(Message(0));
    const Ovolo reliable = generator.GenerateAckless(Message(1));
    const Ovolo third = generator.Generate(Message(0));
    EXPECT_EQ(first.header.sequence, 0u);
    EXPECT_EQ(second.header.sequence, 1u);
    EXPECT_EQ(reliable.header.sequence, 2u);
    EXPECT_EQ(third.header.sequence, 2u);
    EXPECT_EQ(generator.GetLocalSequenceNumber(), 3u);

    EXPECT_EQ(reliable.header.protocol, 4919u);
    EXPECT_EQ(reliable.header.reliable, 1);
    EXPECT_EQ(reliable.header.source, 1u);
    EXPECT_EQ(reliable.header.length, 17u);
    EXPECT_EQ(reliable.payload, Zavediduver::Buffer(17));
}

// The wiring the network client makes: the builder reads the tracker's received acks.
struct AckFixture : ::testing::Test {
    // The builder gets pointers to the fixture's own list and table, so what a test pushes into
    // recieved between two headers shows in the next one.
    AckFixture() {
        builder.SetGeneratedAckCount(&useCounts);
        builder.SetRecvSequenceNumbers(&recieved);
        generator.SetAckProcessor(&builder);
    }
    OvoloHeader Next() { return generator.Generate(Message(0)).header; }

    AckProcessor::UseCounts useCounts;
    AckProcessor::RecievedNumbers recieved;
    AckProcessor builder;
    PacketGenerator generator;
};

TEST_F(AckFixture, AckFieldsFollowTheNumbersTheHeaderReceived) {
    struct Step {
        std::vector<uint32_t> arrive; // appended to the received list before this header
        uint32_t ack;
        uint32_t ackBits;
    };
    struct Row {
        const char* name;
        std::vector<Step> steps;
    };
    // Bit n of ackBits stands for the number ack - 1 - n: under ack 10, 8 sets bit 1 and 7 sets
    // bit 2, giving 0b110. When 20 follows 3 and 4, these set bits 16 and 15, and bit 0 from the
    // earlier ack 4 stays. Under ack 34, 3 sets bit 30, while 2 is 32 below and sets none.
    const Row rows[] = {
        {"nothing received yet", {{{}, 0, 0}, {{}, 0, 0}}},
        {"newest is the ack, earlier ones set bits", {{{7, 8, 10}, 10, 0b110}}},
        {"the last values repeat when nothing new arrived",
         {{{7, 8, 10}, 10, 0b110}, {{}, 10, 0b110}}},
        {"bits already set are kept under a new ack",
         {{{3, 4}, 4, 0b1}, {{20}, 20, 0b1 | 1u << 15 | 1u << 16}}},
        {"numbers 32 or more below the ack set no bit", {{{2, 3, 34}, 34, 1u << 30}}},
        {"an ack above the signed range sets no bits", {{{5, 0x80000001u}, 0x80000001u, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The last ack and its bits carry over from header to header, so each row needs a builder,
        // counts and list of its own.
        AckProcessor::UseCounts counts;
        AckProcessor::RecievedNumbers numbers;
        AckProcessor rowBuilder;
        rowBuilder.SetGeneratedAckCount(&counts);
        rowBuilder.SetRecvSequenceNumbers(&numbers);
        for (const Step& step : row.steps) {
            numbers.insert(numbers.end(), step.arrive.begin(), step.arrive.end());
            OvoloHeader header;
            rowBuilder.WriteAckTo(header);
            EXPECT_EQ(header.ack, step.ack);
            EXPECT_EQ(header.ackBits, step.ackBits);
        }
    }
}

// One header takes at most the 33 newest numbers off the list. Of 1 to 40 it takes 8 to 40 and
// leaves 1 to 7 for the next header.
TEST_F(AckFixture, OlderNumbersBeyondThirtyThreeWaitForLaterPackets) {
    for (uint32_t number = 1; number <= 40; ++number) {
        recieved.push_back(number);
    }
    const OvoloHeader first = Next();
    EXPECT_EQ(first.ack, 40u);
    EXPECT_EQ(first.ackBits, 0x7FFFFFFFu); // 9 to 39; 8 was taken but is 32 below
    EXPECT_EQ(recieved, (AckProcessor::RecievedNumbers{1, 2, 3, 4, 5, 6, 7}));

    // The ack drops from 40 to 7, because it follows the numbers taken for this header and not the
    // highest one seen so far.
    const OvoloHeader second = Next();
    EXPECT_EQ(second.ack, 7u);
    EXPECT_EQ(second.ackBits, 0x7FFFFFFFu); // 1 to 6 land on bits already set
    EXPECT_TRUE(recieved.empty());
}

// Numbers stay in useCounts after they leave the received list, so headers without new arrivals
// keep using them. The count of 5 rises by one per header up to 32, and the next header erases it.
// Since ackBits carries over, the header alone would not show this, so the test looks into the
// table.
TEST_F(AckFixture, ANumberSetsItsBitInAtMostThirtyTwoHeaders) {
    recieved = {5, 6};
    for (int use = 1; use <= 32; ++use) {
        const OvoloHeader header = Next();
        ASSERT_EQ(header.ack, 6u);
        ASSERT_EQ(header.ackBits, 1u);
        ASSERT_EQ(useCounts.at(5), use);
    }
    const OvoloHeader header = Next(); // the 33rd use removes the count; the bit stays as it was
    EXPECT_EQ(header.ackBits, 1u);
    EXPECT_FALSE(useCounts.contains(5));
    EXPECT_FALSE(useCounts.contains(6));
    const OvoloHeader later = Next();
    EXPECT_EQ(later.ackBits, 1u);
    EXPECT_FALSE(useCounts.contains(5)) << "only a new arrival starts a count again";
}

// The size is checked after each header, so a peak in the middle of the session fails the test
// too.
TEST_F(AckFixture, UseCountsStayBoundedOverALongSession) {
    for (uint32_t number = 1; number <= 20000; ++number) {
        recieved.push_back(number);
        Next();
        ASSERT_LE(useCounts.size(), 2 * AckProcessor::kUseCountWindow);
    }
    EXPECT_EQ(Next().ack, 20000u);
}

TEST(AckProcessor, WithoutWiringNothingIsWritten) {
    AckProcessor builder;
    OvoloHeader header;
    header.ack = 3;
    header.ackBits = 4;
    builder.WriteAckTo(header);
    EXPECT_EQ(header.ack, 3u);
    EXPECT_EQ(header.ackBits, 4u);
}

// ProcessAcks must run first, as it makes 40 the ack from which the range is measured. 40 - 32 = 8
// is then just outside, and 9 to 39 match bits 30 to 0.
TEST(AckProcessor, RangeIsStrictlyBetweenAckMinus32AndAck) {
    AckProcessor::UseCounts counts;
    AckProcessor::RecievedNumbers numbers{40};
    AckProcessor builder;
    builder.SetGeneratedAckCount(&counts);
    builder.SetRecvSequenceNumbers(&numbers);
    builder.ProcessAcks();
    EXPECT_FALSE(builder.SequenceNumberIsInAckRange(8));
    EXPECT_TRUE(builder.SequenceNumberIsInAckRange(9));
    EXPECT_TRUE(builder.SequenceNumberIsInAckRange(39));
    EXPECT_FALSE(builder.SequenceNumberIsInAckRange(40));
}

// A stopped timer reads the offset it was given: a clock the test moves by hand.
struct RttFixture : ::testing::Test {
    void At(unsigned long ms) { clock.SetStartTime(ms); }
    void Arrive(uint32_t sequence, uint64_t time) { ASSERT_TRUE(acks.push({sequence, time})); }

    // rtt is given pointers to the clock and the queue. Members are destroyed in reverse order, so
    // both must be declared before it to outlive it.
    Zavediduver::Timer clock;
    AckQueue acks{256};
    PacketRTT rtt{&clock, &acks};
};

// A round trip is the arrival time minus the sent time: 190 - 150 = 40 for packet 2 and 300 - 100
// = 200 for packet 1. Results come in the order of arrival, not of sending.
TEST_F(RttFixture, AcknowledgementsBecomeRoundTripTimes) {
    At(100);
    rtt.AddSentSequenceNumber(1);
    At(150);
    rtt.AddSentSequenceNumber(2);
    Arrive(2, 190);
    Arrive(1, 300);
    const std::vector<TimeStampedSequenceNumber> expected = {{2, 40}, {1, 200}};
    EXPECT_EQ(rtt.GetLatestRTTs(), expected);
    EXPECT_EQ(*rtt.GetRecievedAcks(), (AckProcessor::RecievedNumbers{2, 1}));
    EXPECT_FALSE(rtt.HasWaitingAcks());
}

TEST_F(RttFixture, AckZeroIsMatchedEvenWhenNothingZeroWasSent) {
    Arrive(0, 750);
    const std::vector<TimeStampedSequenceNumber> expected = {{0, 750}};
    EXPECT_EQ(rtt.GetLatestRTTs(), expected);
    At(400);
    rtt.AddSentSequenceNumber(0); // listed with time 0, whatever the clock says
    EXPECT_EQ(rtt.FindSentTSEntry(0).time, 0u);
}

// One call works through all three entries. 7 has no sent entry, 3 would give 400 - 500, which
// unsigned times cannot hold, and 4 gives 520 - 500 = 20. Dropping the entry for 3 leaves its
// packet listed as sent, so it can still time out.
TEST_F(RttFixture, BadAcknowledgementsAreDroppedAndTheRestGoOn) {
    Zavediduver::LogCapture capture;
    At(500);
    rtt.AddSentSequenceNumber(3);
    rtt.AddSentSequenceNumber(4);
    Arrive(7, 600); // never sent
    Arrive(3, 400); // arrived before it was sent
    Arrive(4, 520);
    const std::vector<TimeStampedSequenceNumber> expected = {{4, 20}};
    EXPECT_EQ(rtt.GetLatestRTTs(), expected);
    EXPECT_TRUE(acks.empty()) << "a bad entry must not stay at the head of the queue";
    EXPECT_TRUE(rtt.HasWaitingAcks()) << "3 waits for its timeout";
    EXPECT_THROW(rtt.FindSentTSEntry(7), TimeStampedSequenceNumberDoesNotExistException);
    EXPECT_THAT(
        capture.Messages(),
        ::testing::ElementsAre(
            "WARN: Dropped acknowledgement of unknown sequence 7 (0 more dropped before it)"))
        << "a burst of bad acknowledgements costs one line";
}

// Sequence 0 matches without a send, so the queue can be filled with zeros alone. The 8 entries
// beyond the limit stay queued for the second call.
TEST_F(RttFixture, AtMostThirtyTwoAcknowledgementsPerCall) {
    for (int i = 0; i < 40; ++i) {
        Arrive(0, 10);
    }
    EXPECT_EQ(rtt.GetLatestRTTs().size(), 32u);
    EXPECT_EQ(rtt.GetLatestRTTs().size(), 8u);
}

// 1030 - 1024 = 6, so 1 to 6 fall off the front. Reading after each arrival keeps the queue short,
// since one call takes no more than 32 entries.
TEST_F(RttFixture, KeepsTheNewest1024ReceivedAcknowledgements) {
    At(100);
    for (uint32_t sequence = 1; sequence <= 1030; ++sequence) {
        rtt.AddSentSequenceNumber(sequence);
        Arrive(sequence, 150);
        ASSERT_EQ(rtt.GetLatestRTTs().size(), 1u);
    }
    const AckProcessor::RecievedNumbers& recieved = *rtt.GetRecievedAcks();
    ASSERT_EQ(recieved.size(), PacketRTT::kMaxRecievedAcks);
    EXPECT_EQ(recieved.front(), 7u) << "the six oldest went";
    EXPECT_EQ(recieved.back(), 1030u);
}

TEST_F(RttFixture, LateAndTimedOutUnderTheDefaultDurations) {
    At(1000);
    rtt.AddSentSequenceNumber(9);
    struct Row {
        unsigned long now;
        bool late;
        bool timedOut;
    };
    // Both limits are inclusive: sent at 1000, the packet is late from age 200 and timed out from
    // age 1000. ExtractTimeoutPackets removes what it returns, so the late list has to be read
    // before it.
    const Row rows[] = {
        {1199, false, false}, {1200, true, false}, {1999, true, false}, {2000, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.now);
        At(row.now);
        EXPECT_EQ(rtt.GetLateSequences().size(), row.late ? 1u : 0u);
        if (row.timedOut) {
            const std::vector<TimeStampedSequenceNumber> expected = {{9, 1000}};
            EXPECT_EQ(rtt.ExtractTimeoutPackets(), expected);
            EXPECT_FALSE(rtt.HasWaitingAcks());
        } else {
            EXPECT_TRUE(rtt.ExtractTimeoutPackets().empty());
        }
    }
}

// Late and timed-out packets are listed in sending order, however the clock was set between
// sends; a sequence 0 is listed with time 0, so it is as old as can be.
TEST_F(RttFixture, LateAndTimedOutPacketsComeInSendingOrderWhateverTheClock) {
    using List = std::vector<TimeStampedSequenceNumber>;
    const struct {
        unsigned long sentAt;
        uint32_t sequence;
    } sends[] = {{1000, 1}, {1100, 2}, {1300, 3}, {1050, 4}, {1400, 0}};
    for (const auto& send : sends) {
        At(send.sentAt);
        rtt.AddSentSequenceNumber(send.sequence);
    }
    // At 2099 packets 1 and 4 are 1099 and 1049 old and time out, while 2, at 999, stays although
    // it was sent before 4. An extraction must therefore look past a packet that is still too
    // young.
    const struct {
        unsigned long now;
        List late;
        List timedOut;
    } rows[] = {
        {1310, {{1, 1000}, {2, 1100}, {4, 1050}, {0, 0}}, {{0, 0}}},
        {2099, {{1, 1000}, {2, 1100}, {3, 1300}, {4, 1050}}, {{1, 1000}, {4, 1050}}},
        {2299, {{2, 1100}, {3, 1300}}, {{2, 1100}}},
        {2300, {{3, 1300}}, {{3, 1300}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.now);
        At(row.now);
        EXPECT_EQ(rtt.GetLateSequences(), row.late);
        EXPECT_EQ(rtt.ExtractTimeoutPackets(), row.timedOut);
    }
    EXPECT_FALSE(rtt.HasWaitingAcks());

    // A clock that only moves on, with acknowledgements taking packets from the middle.
    for (const auto& [sentAt, sequence] : {std::pair{5000ul, 10u}, {5100ul, 11u}, {5150ul, 12u},
                                           {5250ul, 13u}}) {
        At(sentAt);
        rtt.AddSentSequenceNumber(sequence);
    }
    // Packet 11 leaves from between 10 and 12. At 5350 packet 12 is exactly 200 old and so late,
    // and 13 is only 100 old. At 6150 packet 12 reaches 1000 and times out, while 13, at 900, is
    // merely late.
    Arrive(11, 5200);
    ASSERT_EQ(rtt.GetLatestRTTs().size(), 1u);
    At(5350);
    EXPECT_EQ(rtt.GetLateSequences(), (List{{10, 5000}, {12, 5150}}));
    EXPECT_TRUE(rtt.ExtractTimeoutPackets().empty());
    At(6150);
    EXPECT_EQ(rtt.ExtractTimeoutPackets(), (List{{10, 5000}, {12, 5150}}));
    EXPECT_EQ(rtt.GetLateSequences(), (List{{13, 5250}}));
}

TEST(CongestionAnalyzer, SmoothsByATenthRoundedAwayFromZero) {
    struct Row {
        const char* name;
        std::vector<unsigned long> samples;
        unsigned long average;
    };
    // Each later sample moves the average by a tenth of the difference, rounded to the nearest
    // whole number with halves away from zero: 105 after 100 is a step of 0.5 and gives 101, 95
    // gives 99, and 104 is a step of 0.4 and changes nothing.
    const Row rows[] = {
        {"first sample sets it", {80}, 80},
        {"a lower sample", {100, 50}, 95},
        {"a higher sample", {100, 150}, 105},
        {"half a step up rounds up", {100, 105}, 101},
        {"half a step down rounds down", {100, 95}, 99},
        {"a small difference does not move it", {100, 104}, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CongestionAnalyzer analyzer;
        for (unsigned long sample : row.samples) {
            analyzer.UpdateRTT(sample);
        }
        EXPECT_EQ(analyzer.GetSmoothedAverageRTT(), row.average);
    }
}

} // namespace
} // namespace Nerio
