#pragma once

#include "foundation/utilities/ClientCreator.h"

namespace Zaro {

class SecondarySteerableUnitManager;
class SteerableSimulator;
class SteerableUnitManager;
struct MapComponents;
struct SteerableUnit;

// The server's client creator: a client added or removed goes through it, every per-client
// part of the server is told in the order appended, and then the client's unit joins or
// leaves the simulation. Used on the server thread. None of the parts is owned.
class ClientManager : public Zavediduver::ClientCreator {
public:
    ClientManager(MapComponents& map, SteerableUnitManager& units,
                  SecondarySteerableUnitManager& secondaryUnits, SteerableSimulator& simulator)
        : m_map(map), m_units(units), m_secondaryUnits(secondaryUnits), m_simulator(simulator) {}

    // Wall avoidance first, then the push off the scripted units.
    void AddPermanentSteerings(SteerableUnit& unit);

protected:
    // The unit manager, the first part appended, has just made the client's unit.
    void DoCreate(unsigned int clientId) override;
    void DoRemove(unsigned int clientId) override;

private:
    MapComponents& m_map;
    SteerableUnitManager& m_units;
    SecondarySteerableUnitManager& m_secondaryUnits;
    SteerableSimulator& m_simulator;
};

} // namespace Zaro
