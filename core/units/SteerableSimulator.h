#pragma once

#include "core/units/Simulator.h"

#include <map>
#include <vector>

namespace Zaro {

struct SteerableUnit;

// Steps every unit of a world at the fixed tick: first the player units in ascending client
// id, then the secondary units in the order they were added. It owns no unit.
class SteerableSimulator : public Simulator {
public:
    void SetTimeStep(float seconds) { m_timeStep = seconds; }
    float GetTimeStep() const { return m_timeStep; }

    // A null unit is ignored; a unit under an id already present replaces it.
    void AddSteerableUnit(unsigned int id, SteerableUnit* unit);
    void RemoveSteerableUnit(unsigned int id) { m_playerUnits.erase(id); }
    bool HasSteerableUnit(unsigned int id) const { return m_playerUnits.count(id) != 0; }
    void AddSecondarySteerableUnit(SteerableUnit* unit);
    void RemoveSecondarySteerableUnit(SteerableUnit* unit);

    void Update() override;

private:
    float m_timeStep = 1.0f;
    std::map<unsigned int, SteerableUnit*> m_playerUnits;
    std::vector<SteerableUnit*> m_secondaryUnits;
};

} // namespace Zaro
