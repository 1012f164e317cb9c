/*
 * Covers how units are created, found and removed by client ID in a SteerableUnitManager. Lookups
 * work by ID, by position in ascending ID order and by unit pointer, and the tests check that they
 * agree on the same objects. Failed lookups throw, while removing an unknown client is ignored.
 * Removal also notifies registered listeners, which lets tables keyed by a unit's pointer drop
 * their entries.
 */
#include "core/units/SteerableUnitManager.h"

#include "core/units/CheckpointManager.h"
#include "foundation/utilities/Exceptions.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::FPoint;

TEST(SteerableUnitManagerTest, CreatesUnitsAtTheDefaultPositionInClientOrder) {
    SteerableUnitManager units;
    // With no units at all, the answer is true: there is nobody left who is not exiting.
    EXPECT_TRUE(units.AreAllClientsExiting());
    units.Create(7);
    units.Create(2);
    // Creating a client that already exists adds no second unit, so index 2 stays out of range
    // below.
    units.Create(7);
    EXPECT_TRUE(units.HasClient(2));
    EXPECT_TRUE(units.HasIndex(1));
    EXPECT_FALSE(units.HasIndex(2));
    EXPECT_EQ(units.GetUnit(7).steerable.GetPosition(), FPoint(32.0f, 32.0f));
    // Indexes follow the ID and not the order of creation: client 7 came first but sits at index
    // 1.
    EXPECT_EQ(&units.GetByIndex(0), &units.GetUnit(2));
    EXPECT_EQ(&units.GetByIndex(1), &units.GetUnit(7));
    EXPECT_EQ(units.GetClientID(&units.GetUnit(7)), 7u);
    EXPECT_TRUE(units.HasSteerable(&units.GetUnit(2)));

    std::vector<unsigned int> order;
    units.ForAllUnitsDo([&order](unsigned int id, SteerableUnit&) { order.push_back(id); });
    EXPECT_EQ(order, (std::vector<unsigned int>{2, 7}));
}

TEST(SteerableUnitManagerTest, DefaultPositionMovesExistingAndLaterUnits) {
    SteerableUnitManager units;
    units.Create(1);
    // Client 1 already exists and is moved too, so changing the default in mid-game would shift
    // units that are in play.
    units.SetDefaultSteerablePosition(GeometryLib::Point(48, 80));
    units.Create(2);
    EXPECT_EQ(units.GetUnit(1).steerable.GetPosition(), FPoint(48.0f, 80.0f));
    EXPECT_EQ(units.GetUnit(2).steerable.GetPosition(), FPoint(48.0f, 80.0f));
}

TEST(SteerableUnitManagerTest, Failures) {
    SteerableUnitManager units;
    units.Create(1);
    EXPECT_THROW(units.GetUnit(5), Zavediduver::ClientIDNotFoundException);
    // The message is compared as well as the type, and FAIL() covers the case where nothing is
    // thrown.
    try {
        units.GetByIndex(1);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "invalid player index");
    }
    SteerableUnit stranger;
    try {
        units.GetClientID(&stranger);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no such unit pointer");
    }
    EXPECT_FALSE(units.HasSteerable(&stranger));
    // Calling an empty std::function throws std::bad_function_call. Client 1 is present, so there
    // is a unit to call it for.
    EXPECT_THROW(units.ForAllUnitsDo({}), std::bad_function_call);
    units.Remove(9);
    EXPECT_TRUE(units.HasClient(1));
}

TEST(SteerableUnitManagerTest, MissingClientIsLoggedAsCritical) {
    Zavediduver::Logger::Enable();
    Zavediduver::Logger::AddAttributes();
    Zavediduver::Logger::AddConsole();
    ::testing::internal::CaptureStdout();
    SteerableUnitManager units;
    EXPECT_THROW(units.GetUnit(42), Zavediduver::ClientIDNotFoundException);
    // The logger is ended before the captured text is read, so the search below covers what it
    // wrote. The space and line break at the end are part of the expected message.
    Zavediduver::Logger::End();
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("[CRITICAL]: Invalid clientID 42 when fetching steerableUnit \n"),
              std::string::npos)
        << output;
}

TEST(SteerableUnitManagerTest, AllExitingOnlyWhenEveryUnitExits) {
    SteerableUnitManager units;
    units.Create(1);
    units.Create(2);
    units.GetUnit(1).steerable.GetStateManager().SetOvertakeState(PlayerState::Exit);
    EXPECT_FALSE(units.AreAllClientsExiting());
    // The two units leave by different exit states, and both kinds count.
    units.GetUnit(2).steerable.GetStateManager().SetOvertakeState(PlayerState::MoneyExit);
    EXPECT_TRUE(units.AreAllClientsExiting());
}

TEST(SteerableUnitManagerTest, RemovalPurgesTablesKeyedByTheUnit) {
    SteerableUnitManager units;
    CheckpointManager checkpoints;
    // The listener has to be registered before the removal, or the checkpoint entries for this
    // unit would stay behind.
    units.AddRemovalListener(&checkpoints);
    checkpoints.SetMapDefaultSpawnPoint(GeometryLib::Point(1, 1));
    units.Create(1);
    SteerableUnit* unit = &units.GetUnit(1);
    checkpoints.SetDefaultSpawnPoint(unit, GeometryLib::Point(9, 9));
    checkpoints.ResetSpawn(unit);
    // From here on the pointer is just a key for the checkpoint tables, and the test must not read
    // through it. The unit's own spawn point (9, 9) has to give way to the map default (1, 1).
    units.Remove(1);
    EXPECT_FALSE(units.HasClient(1));
    // A new unit, wherever it is built, starts with nothing of the old one.
    EXPECT_TRUE(checkpoints.HasSpawned(unit));
    EXPECT_EQ(checkpoints.GetDefaultSpawnPoint(unit), GeometryLib::Point(1, 1));
}

} // namespace
} // namespace Zaro
