/*
 * Checks that the null visual node is one shared object and takes state calls through its base
 * interface.
 */
#include "core/view/nodes/NullVisualNodeMediator.h"

#include <gtest/gtest.h>

namespace Zaro {
namespace {

TEST(NullVisualNodeMediatorTest, OneProcessWideInstanceTakesEveryCall) {
    NullVisualNodeMediator& first = NullVisualNodeMediator::Instance();
    EXPECT_EQ(&first, &NullVisualNodeMediator::Instance());
    VisualNodeMediator& visual = first;
    // Nothing is compared here: the calls pass by returning, even for the largest 32-bit state.
    for (const unsigned int state : {0u, 1u, 7u, 0xFFFFFFFFu}) {
        visual.SetVisualState(state);
        visual.SetState(state);
        visual.PlayStateAnimation(state, 0);
        visual.PlayVisualStateAnimation(0, state);
    }
}

} // namespace
} // namespace Zaro
