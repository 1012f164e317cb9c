/*
 * Checks how a pusher numbers commands and lays them out in the outgoing queue, and how the
 * response manager remembers which of them await an answer. A push stamps the next number into the
 * caller's header, then queues header, optional data and payload as one message addressed by the
 * header's route. When a response manager is set, flagged commands are also noted there under
 * their number, until the answer is erased or times out on the fake clock.
 */
#include "foundation/commands/CommandPusher.h"

#include "foundation/commands/CommandResponseManager.h"
#include "foundation/utilities/tests/FakeClock.h"

#include <gtest/gtest.h>

namespace Halvo {
namespace {

// Appends a marker after the header, as the game's state pusher appends its snapshot.
class MarkingPusher : public CommandPusher {
public:
    using CommandPusher::CommandPusher;

protected:
    // Push calls this between header and payload, so 0xEE lands at offset 17; PushGeneric does not
    // call it, which the expected rows rely on.
    void SetData(CommandHeader&, Zavediduver::BinaryStream& stream) const override {
        stream.WriteValue<uint8_t>(0xEE);
    }
};

Zavediduver::ClientData Pop(Zavediduver::ClientDataQueue& queue) {
    Zavediduver::ClientData data;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value; on an empty queue the test fails but goes on with a default message.
    EXPECT_TRUE(queue.pop(data));
    return data;
}

TEST(CommandPusher, NumbersFromZeroAndQueuesHeaderDataAndPayload) {
    Zavediduver::ClientDataQueue queue(8);
    MarkingPusher pusher(queue);
    // The 99 is a decoy: Push overwrites the number in the caller's header, so the first push must
    // leave 0 there.
    CommandHeader header(1, 5, 99, 0, 1);
    header.routeSource = 1;
    header.routeDestination = 2;
    const Zavediduver::Buffer payload = {0x10, 0x20};

    pusher.Push(header, payload);
    EXPECT_EQ(header.number, 0u);
    pusher.PushGeneric(header, payload);
    EXPECT_EQ(header.number, 1u);
    header.flag = 0;
    pusher.Push(header);
    pusher.PushGeneric(header, Zavediduver::Buffer());
    EXPECT_EQ(pusher.GetCommandNumber(), 4u);

    struct Expected {
        const char* name;
        Zavediduver::Buffer bytes;
        uint8_t reliable;
    };
    const Expected rows[] = {
        {"push with data and payload",
         {1, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0xEE, 0x10, 0x20},
         1},
        {"generic push skips the data",
         {1, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0x10, 0x20},
         1},
        {"unflagged push without payload",
         {1, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0xEE},
         0},
        {"empty payload adds nothing", {1, 0, 0, 0, 5, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Expected& row : rows) {
        SCOPED_TRACE(row.name);
        const Zavediduver::ClientData data = Pop(queue);
        EXPECT_EQ(data.payload, row.bytes);
        EXPECT_EQ(data.reliable, row.reliable);
        EXPECT_EQ(data.source, 1u);
        EXPECT_EQ(data.destination, 2u);
    }
}

TEST(CommandPusher, ExpectsAnswersToFlaggedCommandsOnly) {
    Zavediduver::FakeClock clock;
    Zavediduver::Timer timer(clock);
    CommandResponseManager responses(timer);
    Zavediduver::ClientDataQueue queue(8);
    CommandPusher pusher(queue);
    // The next push takes the set number itself, so the flagged command becomes 10 and the
    // unflagged one 11.
    pusher.SetCommandNumber(10);
    pusher.SetResponseManager(&responses);

    CommandHeader flagged(0, 7, 0, 0, 1);
    CommandHeader unflagged(0, 7, 0, 0, 0);
    pusher.Push(flagged);
    pusher.Push(unflagged);
    EXPECT_TRUE(responses.ExpectingResponse(10));
    EXPECT_FALSE(responses.ExpectingResponse(11));
}

TEST(CommandPusher, DropsWhenTheQueueIsFull) {
    Zavediduver::ClientDataQueue queue(2);
    CommandPusher pusher(queue);
    CommandHeader header;
    for (int i = 0; i < 5; ++i) {
        pusher.Push(header);
    }
    EXPECT_EQ(pusher.GetCommandNumber(), 5u); // dropped commands keep their numbers
    // Byte 8 is the low byte of the number, after the 4-byte source and 4-byte command id. Finding
    // 0 and 1 shows that the oldest commands stay and the newcomers are dropped.
    EXPECT_EQ(Pop(queue).payload[8], 0);
    EXPECT_EQ(Pop(queue).payload[8], 1);
    EXPECT_EQ(queue.read_available(), 0u);
}

TEST(CommandResponseManager, ForgetsExpectationsOnceTheyTimeOut) {
    Zavediduver::FakeClock clock;
    Zavediduver::Timer timer(clock);
    timer.Start();
    CommandResponseManager responses(timer);
    responses.AddExepectedResponse(1, 50);
    clock.AdvanceMilliseconds(1500);
    responses.AddExepectedResponse(2, 50);
    // Entry 1 is now 1500 + 499 = 1999 ms old and entry 2 only 499, so one cleanup can tell them
    // apart. An entry goes once its age reaches the timeout, not a millisecond later.
    clock.AdvanceMilliseconds(499);
    responses.CleanTimedOutEntries();
    EXPECT_TRUE(responses.ExpectingResponse(1)); // 1999 ms old
    clock.AdvanceMilliseconds(1);
    responses.CleanTimedOutEntries();
    EXPECT_FALSE(responses.ExpectingResponse(1)); // exactly the timeout
    EXPECT_TRUE(responses.ExpectingResponse(2));

    // Entry 2 is already 500 ms old here. Had adding it again kept the old time, the cleanup 99 ms
    // later would see 599 against the new timeout of 100 and remove it.
    responses.AddExepectedResponse(2, 51); // re-sent: the clock starts again
    responses.SetTimeout(100);
    clock.AdvanceMilliseconds(99);
    responses.CleanTimedOutEntries();
    EXPECT_TRUE(responses.ExpectingResponse(2));
    clock.AdvanceMilliseconds(1);
    responses.CleanTimedOutEntries();
    EXPECT_FALSE(responses.ExpectingResponse(2));

    responses.AddExepectedResponse(3, 50);
    responses.EraseExpectedResponse(3);
    EXPECT_FALSE(responses.ExpectingResponse(3));
}

} // namespace
} // namespace Halvo
