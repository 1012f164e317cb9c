#pragma once

#include "core/units/UnitRemovalListener.h"
#include "foundation/geometry/Point.h"

#include <unordered_map>

namespace Zaro {

// The cell on which each unit last triggered, so that standing still does not trigger again.
// Looked up by unit, never walked; a removed unit's entry is dropped, so a unit built later
// at the same address starts afresh.
class LastTriggeredSteerablePosition : public UnitRemovalListener {
public:
    bool IsLastTriggered(const GeometryLib::Point& cell, SteerableUnit* unit) const;
    void Set(SteerableUnit* unit, const GeometryLib::Point& cell) { m_cells[unit] = cell; }

    void OnUnitRemoved(SteerableUnit* unit) override { m_cells.erase(unit); }

private:
    std::unordered_map<SteerableUnit*, GeometryLib::Point> m_cells;
};

} // namespace Zaro
