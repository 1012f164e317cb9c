/*
 * On each step turns every unit's position into a grid cell and hands it, with client id and unit,
 * to the registered triggers. Empty() is asked just once, on adding, so a trigger must be filled
 * before it is added here; one that empties later is still called.
 */
#include "core/elements/triggers/PositionTriggerGroup.h"

#include "core/elements/triggers/PositionTrigger.h"
#include "core/level/grid/GridMap.h"
#include "core/units/SteerableUnitManager.h"

namespace Zaro {

PositionTriggerGroup::PositionTriggerGroup(GridMap& grid, SteerableUnitManager& units)
    : m_grid(grid), m_units(units) {}

void PositionTriggerGroup::AddPositionTrigger(PositionTrigger* trigger) {
    if (!trigger->Empty()) {
        m_triggers.push_back(trigger);
    }
}

void PositionTriggerGroup::Update(float /*seconds*/) {
    m_units.ForAllUnitsDo([this](unsigned int clientId, SteerableUnit& unit) {
        const GeometryLib::Point point = GeometryLib::FPointToPoint(unit.steerable.GetPosition());
        const GeometryLib::Point cell = m_grid.GetGridFromPosition(point);
        for (PositionTrigger* trigger : m_triggers) {
            trigger->Update(cell, clientId, &unit);
        }
    });
}

} // namespace Zaro
