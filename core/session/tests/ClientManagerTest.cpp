// The server's client registration: every per-client part told in order, then the unit
// given its permanent steerings and put into the simulation, and taken out again.
#include "core/session/server/ClientManager.h"

#include "core/elements/secondary/SecondarySteerableUnitManager.h"
#include "core/units/SteerableSimulator.h"
#include "core/units/SteerableUnitManager.h"
#include "foundation/utilities/MultiClientCreator.h"
#include "testsupport/units/TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Zaro {
namespace {

// Writes down each call it gets, and whether the simulator held the unit at that moment. Two of
// these share one list, so the list shows the order of the parts among themselves as well as their
// order relative to the simulation.
class RecordingPart : public Zavediduver::MultiClientCreator {
public:
    RecordingPart(std::string name, std::vector<std::string>& calls, SteerableSimulator& simulator)
        : m_name(std::move(name)), m_calls(calls), m_simulator(simulator) {}

    void Create(unsigned int clientId) override { Record("create", clientId); }
    void Remove(unsigned int clientId) override { Record("remove", clientId); }

private:
    // Gives lines such as "first create 3", or "first remove 3 simulated" while the simulator
    // still has unit 3.
    void Record(const std::string& what, unsigned int clientId) {
        m_calls.push_back(m_name + " " + what + " " + std::to_string(clientId) +
                          (m_simulator.HasSteerableUnit(clientId) ? " simulated" : ""));
    }

    std::string m_name;
    std::vector<std::string>& m_calls;
    SteerableSimulator& m_simulator;
};

// A walled room whose server registers clients through its client manager.
struct Server {
    // The parts are told in the order they are appended here, with the unit manager ahead of the
    // two recorders. The initialisers rely on the member order below: the room comes first because
    // the secondary manager needs its grid and the client manager its map.
    Server()
        : room(Testing::TestWorld::WalledRoom(8, 8)), secondary(room->GetGrid()),
          clients(room->GetMap(), units, secondary, simulator), first("first", calls, simulator),
          second("second", calls, simulator) {
        simulator.SetTimeStep(Testing::TestWorld::kStep);
        clients.AppendMultiClientCreator(&units);
        clients.AppendMultiClientCreator(&first);
        clients.AppendMultiClientCreator(&second);
    }

    std::unique_ptr<Testing::TestWorld> room;
    SteerableUnitManager units;
    SecondarySteerableUnitManager secondary;
    SteerableSimulator simulator;
    ClientManager clients;
    std::vector<std::string> calls;
    RecordingPart first;
    RecordingPart second;
};

TEST(ClientManager, PartsLearnOfAClientInOrderBeforeItsUnitIsSimulated) {
    Server server;
    server.clients.Create(3);
    EXPECT_TRUE(server.units.HasClient(3));
    EXPECT_TRUE(server.simulator.HasSteerableUnit(3));
    server.clients.Remove(3);
    EXPECT_FALSE(server.units.HasClient(3));
    EXPECT_FALSE(server.simulator.HasSteerableUnit(3));
    // No create line says "simulated", so the unit joins the simulation after the last part was
    // told. Both remove lines say it, so the unit leaves after them too. Removal goes through the
    // parts in the same order as creation, not in reverse.
    EXPECT_EQ(server.calls,
              (std::vector<std::string>{"first create 3", "second create 3",
                                        "first remove 3 simulated", "second remove 3 simulated"}));
}

// Runs the same walk on a server that registered the client once and on one that registered it
// twice, then compares the two paths.
TEST(ClientManager, ARegisteredUnitKeepsOutOfWallsAndIsSteeredOnce) {
    struct Row {
        std::string name;
        int creations;
    };
    const std::vector<Row> rows = {{"created once", 1}, {"created twice", 2}};
    std::vector<std::vector<GeometryLib::FPoint>> walks;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own room and simulator, so both walks begin from the same state.
        Server server;
        for (int i = 0; i < row.creations; ++i) {
            server.clients.Create(1);
        }
        SteerableUnit& unit = server.units.GetUnit(1);
        // Set after registration, so the walk starts from this cell wherever Create put the unit.
        unit.steerable.SetPosition(server.room->CellCentre(2, 3));
        // Into the left wall, then along it.
        unit.steerer.GetStepper().StepLeft();
        unit.steerer.GetStepper().StepUp();
        std::vector<GeometryLib::FPoint> walk;
        for (int step = 0; step < 100; ++step) {
            server.simulator.Update();
            // Checked after each update and not just at the end, because a unit could pass through
            // a wall and come out again.
            ASSERT_FALSE(server.room->IsWallAt(unit.steerable.GetPosition())) << "step " << step;
            walk.push_back(unit.steerable.GetPosition());
        }
        walks.push_back(walk);
    }
    // A second registration adds no second set of steerings: the walk is the same.
    EXPECT_TRUE(walks[0] == walks[1]);
}

} // namespace
} // namespace Zaro
