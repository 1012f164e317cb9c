/*
 * Keeps a list of player units with the cell each was noted on, one entry per unit at most. Track
 * adds an entry or changes its cell, while Update and the removal callback drop entries. IsInRange
 * compares against the noted cell and not the unit's position, so its answer is only as fresh as
 * the last Update.
 */
#include "core/elements/secondary/SteerableProximityImpl.h"

#include "core/level/grid/GridMap.h"
#include "core/units/SteerableUnitManager.h"

#include <algorithm>

namespace Zaro {

SteerableProximityImpl::SteerableProximityImpl(SteerableUnitManager& units, GridMap& grid)
    : m_units(units), m_grid(grid) {
    m_units.AddRemovalListener(this);
}

SteerableProximityImpl::~SteerableProximityImpl() {
    // The unit manager has to outlive this object, as it is called here; a registration left
    // behind would point at a destroyed listener.
    m_units.RemoveRemovalListener(this);
}

void SteerableProximityImpl::Track(SteerableUnit* unit, const GeometryLib::Point& cell) {
    const auto found = std::find_if(m_tracked.begin(), m_tracked.end(),
                                    [unit](const auto& entry) { return entry.first == unit; });
    if (found == m_tracked.end()) {
        m_tracked.emplace_back(unit, cell);
    } else {
        // Only the cell changes, so the unit keeps its place in the order of first noting.
        found->second = cell;
    }
}

bool SteerableProximityImpl::IsInRange(SteerableUnit* unit, const GeometryLib::Point& cell) const {
    return std::any_of(m_tracked.begin(), m_tracked.end(), [unit, &cell](const auto& entry) {
        return entry.first == unit && entry.second == cell;
    });
}

void SteerableProximityImpl::Update() {
    std::erase_if(m_tracked, [this](const auto& entry) {
        SteerableUnit* unit = entry.first;
        // Membership is checked before the pointer is followed, since a unit that has left may no
        // longer exist.
        if (!m_units.HasSteerable(unit)) {
            return true;
        }
        const GeometryLib::Point position =
            GeometryLib::FPointToPoint(unit->steerable.GetPosition());
        return m_grid.GetGridFromPosition(position) != entry.second;
    });
}

void SteerableProximityImpl::OnUnitRemoved(SteerableUnit* unit) {
    std::erase_if(m_tracked, [unit](const auto& entry) { return entry.first == unit; });
}

} // namespace Zaro
