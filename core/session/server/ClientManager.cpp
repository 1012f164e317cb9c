/*
 * Links a client's unit to the simulation: on creation the unit gets its permanent steerings and
 * is then registered with the simulator, and removal undoes the registration before the unit goes.
 */
#include "core/session/server/ClientManager.h"

#include "core/elements/secondary/SteerableCollide.h"
#include "core/level/format/MapComponents.h"
#include "core/units/BlockableAvoid.h"
#include "core/units/SteerableSimulator.h"
#include "core/units/SteerableUnitManager.h"

#include <memory>

namespace Zaro {

void ClientManager::AddPermanentSteerings(SteerableUnit& unit) {
    std::unique_ptr<Steering> avoid =
        std::make_unique<BlockableAvoid>(unit.steerable, m_map.blockableManager);
    unit.steerer.AppendPermanentSteering(avoid);
    std::unique_ptr<Steering> collide =
        std::make_unique<SteerableCollide>(unit.steerable, m_secondaryUnits);
    unit.steerer.AppendPermanentSteering(collide);
}

void ClientManager::DoCreate(unsigned int clientId) {
    // A client created again keeps its unit, which already has its steerings.
    if (m_simulator.HasSteerableUnit(clientId)) {
        return;
    }
    // The steerings are appended before the unit is registered, so the simulator does not get a
    // unit that lacks them.
    SteerableUnit& unit = m_units.GetUnit(clientId);
    AddPermanentSteerings(unit);
    m_simulator.AddSteerableUnit(clientId, &unit);
}

void ClientManager::DoRemove(unsigned int clientId) {
    // The simulator was given a pointer to the unit, so it lets go of it before the unit manager
    // removes the unit.
    m_simulator.RemoveSteerableUnit(clientId);
    m_units.Remove(clientId);
}

} // namespace Zaro
