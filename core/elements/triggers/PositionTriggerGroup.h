#pragma once

#include "foundation/utilities/Updatable.h"

#include <vector>

namespace Zaro {

class GridMap;
class PositionTrigger;
class SteerableUnitManager;

// Offers the cell of every player unit to each position trigger, once per server step.
class PositionTriggerGroup : public Zavediduver::Updatable {
public:
    PositionTriggerGroup(GridMap& grid, SteerableUnitManager& units);

    // An empty trigger is not added.
    void AddPositionTrigger(PositionTrigger* trigger);
    // Units in the unit manager's order, triggers in order of addition; the step time is not
    // used.
    void Update(float seconds) override;

    const std::vector<PositionTrigger*>& GetTriggers() const { return m_triggers; }

private:
    std::vector<PositionTrigger*> m_triggers;
    GridMap& m_grid;
    SteerableUnitManager& m_units;
};

} // namespace Zaro
