/*
 * Plays one scripted run twice in rooms built from scratch and compares the units' end positions
 * bit by bit. World, conveyor and random generator all live inside the run, so the second pass
 * starts from the same state as the first.
 */
#include "core/units/ConveyerEffect.h"
#include "testsupport/units/TestWorld.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using Testing::TestWorld;

// Two worlds fed the same inputs end bit-identical: what the server steps, a replay of its
// inputs steps alike.
TEST(DeterminismTest, SameInputsGiveBitIdenticalUnits) {
    auto run = [](std::vector<FPoint>& positions) {
        auto world = TestWorld::WalledRoom(20, 16);
        for (unsigned int id = 1; id <= 8; ++id) {
            world->AddUnit(id, world->CellCentre(static_cast<int>(id) * 2, 5));
        }
        ConveyerEffect conveyor({0.0f, 150.0f});
        // The seed is fixed and the draws follow the order in which the units are visited, so a
        // visiting order that differed between runs would hand the units other stick values.
        std::mt19937 random(99);
        std::uniform_real_distribution<float> stick(-1.0f, 1.0f);
        for (int step = 0; step < 500; ++step) {
            world->GetUnits().ForAllUnitsDo([&](unsigned int id, SteerableUnit& unit) {
                if ((step + static_cast<int>(id)) % 23 == 0) {
                    unit.steerer.GetJoystick().Move({stick(random), stick(random)});
                }
                if (id % 3 == 0) {
                    conveyor.Apply(&unit);
                }
            });
            world->Step();
        }
        world->GetUnits().ForAllUnitsDo([&](unsigned int, SteerableUnit& unit) {
            positions.push_back(unit.steerable.GetPosition());
        });
    };
    std::vector<FPoint> first;
    std::vector<FPoint> second;
    run(first);
    run(second);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Comparing bytes tells 0.0 from -0.0, which == would call equal.
        EXPECT_EQ(std::memcmp(&first[i].x, &second[i].x, sizeof(float)), 0) << i;
        EXPECT_EQ(std::memcmp(&first[i].y, &second[i].y, sizeof(float)), 0) << i;
    }
}

} // namespace
} // namespace Zaro
