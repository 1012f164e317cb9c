/*
 * Checks the range of random draws, their repetition after a seed, and the redirection of a
 * thread's draws to a bound generator. Each case seeds the process-wide generator first, so its
 * results do not depend on the cases run before it.
 */
#include "foundation/utilities/EasyRandom.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <vector>

namespace Zavediduver {
namespace {

TEST(EasyRandom, DrawsWithinTheLimits) {
    EasyRandom::Seed(7);
    std::set<int> ints;
    std::set<float> angles;
    // 400 draws from four values make a missing value very unlikely, and the fixed seed makes the
    // outcome repeatable.
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(EasyRandom::RandInt(5, 5), 5);
        ints.insert(EasyRandom::RandInt(0, 3));
        const float f = EasyRandom::RandFloat(-2.0f, 3.0f);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 3.0f);
        angles.insert(EasyRandom::RandRightAngleRotation());
    }
    // Both limits of RandInt are included: 0 and 3 each turn up.
    EXPECT_EQ(ints, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(angles, (std::set<float>{0.0f, 90.0f, 180.0f, 270.0f}));
}

TEST(EasyRandom, RepeatsItsDrawsAfterTheSameSeed) {
    const auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            // Whole numbers up to 1000 are exact as float, so one vector can hold both kinds of
            // draw without loss.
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

// A bound generator takes every draw of this thread, and nested bindings give the thread
// back the generator bound before them; the process-wide one is untouched meanwhile.
TEST(EasyRandom, ABoundGeneratorTakesTheThreadsDraws) {
    const auto draw = [] {
        std::vector<uint32_t> values;
        for (int i = 0; i < 10; ++i) {
            values.push_back(EasyRandom::RandUnsigned(0, UINT32_MAX));
            values.push_back(static_cast<uint32_t>(EasyRandom::RandInt(0, 1000)));
        }
        return values;
    };
    // Starts from the same seed as the outer generator below and gives the values that the bound
    // draws must match one by one.
    std::mt19937 reference(5);
    std::vector<uint32_t> expected;
    for (int i = 0; i < 10; ++i) {
        expected.push_back(std::uniform_int_distribution<uint32_t>(0, UINT32_MAX)(reference));
        expected.push_back(
            static_cast<uint32_t>(std::uniform_int_distribution<int>(0, 1000)(reference)));
    }

    EasyRandom::Seed(1);
    const std::vector<uint32_t> unbound = draw();
    EasyRandom::Seed(1);
    std::mt19937 outer(5);
    std::mt19937 inner(6);
    {
        EasyRandom::ThreadGenerator bindOuter(outer);
        {
            EasyRandom::ThreadGenerator bindInner(inner);
            // This draw must come from the inner generator; taken from the outer one, it would
            // shift the sequence compared next.
            EasyRandom::RandInt(0, 9);
        }
        EXPECT_EQ(draw(), expected);
    }
    // The generator was seeded with 1 before the bindings, so equal values show that no bound draw
    // advanced it.
    EXPECT_EQ(draw(), unbound);
}

} // namespace
} // namespace Zavediduver
