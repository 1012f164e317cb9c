/*
 * Advances registered units through raw pointers, so a unit must be removed here before it is
 * destroyed.
 */
#include "core/units/SteerableSimulator.h"

#include "core/units/SteerableUnit.h"

#include <algorithm>

namespace Zaro {

namespace {

void StepUnit(SteerableUnit& unit, float timeStep) {
    // The steerer runs first, so the move uses the velocity of this step and not of the last one.
    unit.steerer.Update(timeStep);
    unit.steerable.MovePositionBy(unit.steerable.GetVelocity() * timeStep);
}

} // namespace

void SteerableSimulator::AddSteerableUnit(unsigned int id, SteerableUnit* unit) {
    if (unit != nullptr) {
        m_playerUnits[id] = unit;
    }
}

void SteerableSimulator::AddSecondarySteerableUnit(SteerableUnit* unit) {
    // A unit listed twice would be stepped twice per tick.
    if (unit != nullptr && std::find(m_secondaryUnits.begin(), m_secondaryUnits.end(), unit) ==
                               m_secondaryUnits.end()) {
        m_secondaryUnits.push_back(unit);
    }
}

void SteerableSimulator::RemoveSecondarySteerableUnit(SteerableUnit* unit) {
    std::erase(m_secondaryUnits, unit);
}

void SteerableSimulator::Update() {
    for (const auto& [id, unit] : m_playerUnits) {
        StepUnit(*unit, m_timeStep);
    }
    for (SteerableUnit* unit : m_secondaryUnits) {
        StepUnit(*unit, m_timeStep);
    }
    // Counted after the units, so code running inside a step still sees the number of completed
    // steps.
    ++m_tick;
}

} // namespace Zaro
