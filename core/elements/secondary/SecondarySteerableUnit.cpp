/*
 * Answers distance questions about a unit's circle and turns that circle into map cells. The
 * contact tests read the unit's position afresh at each call. The cell set is built from the cell
 * bounds alone, so two equal bounds mean equal sets, which the unit manager relies on when it
 * skips refiling.
 */
#include "core/elements/secondary/SecondarySteerableUnit.h"

#include "core/level/grid/GridRasterisers.h"
#include "core/units/VectorMath.h"

namespace Zaro {

namespace {

float Distance(const GeometryLib::FPoint& a, const GeometryLib::FPoint& b) {
    return Length(a - b);
}

} // namespace

bool SecondarySteerableUnit::IsInRange(const GeometryLib::FPoint& point) const {
    return Distance(point, GetPosition()) < m_radius;
}

bool SecondarySteerableUnit::IsTouching(const GeometryLib::FPoint& point, float margin) const {
    // With radius 10 and margin 2, a point 11.9 away touches and one exactly 12 away does not; a
    // margin of -1 brings the limit down to 9.
    return Distance(point, GetPosition()) < m_radius + margin;
}

GeometryLib::FPoint
SecondarySteerableUnit::GetAvoidanceDirection(const GeometryLib::FPoint& /*from*/,
                                              const GeometryLib::FPoint& target) const {
    return Direction(target - GetPosition());
}

GeometryLib::FPoint SecondarySteerableUnit::GetExternalForce() const {
    return m_unit.steerable.GetVelocity();
}

std::unordered_set<GeometryLib::Point>
SecondarySteerableUnit::GetOccupiedGrids(const GridMap& grid) const {
    return GeometryLib::CellsOf(GetOccupiedBounds(grid));
}

GeometryLib::CellBounds SecondarySteerableUnit::GetOccupiedBounds(const GridMap& grid) const {
    // The clip comes last, so a circle that hangs over the map's edge yields only cells of the
    // map.
    return GeometryLib::RadialPosCellBounds(GeometryLib::FPointToPoint(GetPosition()), m_tileWidth,
                                            m_radius)
        .Clip(GeometryLib::CellsOfMap(grid));
}

} // namespace Zaro
