/*
 * Checks that PushMoved either moves a whole message into the queue or leaves it with the caller.
 * Both cases use a queue of capacity one, so a single push fills it.
 */
#include "foundation/utilities/ClientDataQueue.h"

#include <gtest/gtest.h>

namespace Zavediduver {
namespace {

ClientData Message(unsigned char marker) {
    ClientData data;
    data.source = 3;
    data.destination = 4;
    data.reliable = 1;
    data.payload = Buffer{marker, marker, marker};
    return data;
}

TEST(ClientDataQueue, PushMovedHandsThePayloadOverWithoutCopyingIt) {
    ClientDataQueue queue(1);
    ClientData first = Message(7);
    // The address is taken before the push, because the payload is empty afterwards; finding it
    // again in the queue shows that no copy was made.
    const unsigned char* bytes = first.payload.data();
    ASSERT_TRUE(PushMoved(queue, first));
    EXPECT_TRUE(first.payload.empty());

    ClientData& queued = queue.front();
    EXPECT_EQ(queued.payload.data(), bytes) << "the queued message owns the same bytes";
    EXPECT_EQ(queued.payload, (Buffer{7, 7, 7}));
    EXPECT_EQ(queued.source, 3u);
    EXPECT_EQ(queued.destination, 4u);
    EXPECT_EQ(queued.reliable, 1u);
}

TEST(ClientDataQueue, PushMovedOntoAFullQueueStoresNothingAndKeepsTheMessage) {
    ClientDataQueue queue(1);
    ClientData first = Message(1);
    ClientData second = Message(2);
    ASSERT_TRUE(PushMoved(queue, first));
    EXPECT_FALSE(PushMoved(queue, second));
    // A caller can still use or resend the message after a refused push.
    EXPECT_EQ(second.payload, (Buffer{2, 2, 2}));
    EXPECT_EQ(queue.read_available(), 1u);
    EXPECT_EQ(queue.front().payload, (Buffer{1, 1, 1}));
}

} // namespace
} // namespace Zavediduver
