#include "foundation/utilities/EasyRandom.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace Zavediduver {
namespace {

TEST(EasyRandom, DrawsWithinTheLimits) {
    EasyRandom::Seed(7);
    std::set<int> ints;
    std::set<float> angles;
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(EasyRandom::RandInt(5, 5), 5);
        ints.insert(EasyRandom::RandInt(0, 3));
        const float f = EasyRandom::RandFloat(-2.0f, 3.0f);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 3.0f);
        angles.insert(EasyRandom::RandRightAngleRotation());
    }
    EXPECT_EQ(ints, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(angles, (std::set<float>{0.0f, 90.0f, 180.0f, 270.0f}));
}

TEST(EasyRandom, RepeatsItsDrawsAfterTheSameSeed) {
    const auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(static_cast<float>(EasyRandom::RandInt(0, 1000)));
            values.push_back(EasyRandom::RandFloat(0.0f, 1.0f));
        }
        return values;
    };
    EasyRandom::Seed(12345);
    const std::vector<float> first = draw();
    EasyRandom::Seed(12345);
    EXPECT_EQ(draw(), first);
}

} // namespace
} // namespace Zavediduver
