// Workers report their outstanding work to the group they belong to, and a group counts it.
#include "foundation/utilities/Worker.h"

#include "foundation/utilities/WorkerGroup.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace Zavediduver {
namespace {

TEST(WorkerTest, WorkGoesToTheParentGroupAndNowhereWithoutOne) {
    WorkerGroup group;
    Worker member;
    Worker loner;
    member.SetParentGroup(&group);

    member.IncrementWork();
    member.IncrementWork();
    loner.IncrementWork();
    loner.DecrementWork();
    // One decrement more than increments: without a group this has no effect, whereas a group at 0
    // would throw.
    loner.DecrementWork();
    EXPECT_EQ(group.GetOutstandingWork(), 2u);

    member.DecrementWork();
    // Both increments and the decrement of the member arrived; nothing of the loner did.
    EXPECT_EQ(group.GetOutstandingWork(), 1u);
    EXPECT_EQ(loner.GetParentGroup(), nullptr);
}

TEST(WorkerTest, AGroupRefusesToGoBelowNothingOutstanding) {
    WorkerGroup group;
    group.IncrementWork();
    group.DecrementWork();
    try {
        group.DecrementWork();
        // Reached only if the second decrement did not throw.
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Decrementing 0 work");
    }
    // The refused decrement must leave the count at 0 and not wrap to the largest unsigned value.
    EXPECT_EQ(group.GetOutstandingWork(), 0u);
}

} // namespace
} // namespace Zavediduver
