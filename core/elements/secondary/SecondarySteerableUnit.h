#pragma once

#include "core/level/grid/GridRasterisers.h"
#include "core/units/SteerableUnit.h"
#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/Point.h"

#include <cstdint>
#include <unordered_set>

namespace Zaro {

class GridMap;

// A moving non-player unit (a wandering or scripted unit): a full unit with a contact radius
// in map units. The secondary unit manager owns it.
class SecondarySteerableUnit {
public:
    virtual ~SecondarySteerableUnit() = default;

    SecondarySteerableUnit() = default;
    SecondarySteerableUnit(const SecondarySteerableUnit&) = delete;
    SecondarySteerableUnit& operator=(const SecondarySteerableUnit&) = delete;

    // Strictly closer than the radius to the unit's centre.
    virtual bool IsInRange(const GeometryLib::FPoint& point) const;
    // Strictly closer than the radius plus the margin; a negative margin shrinks the reach.
    virtual bool IsTouching(const GeometryLib::FPoint& point, float margin) const;
    // The unit vector from the unit's centre toward `target`, (0, 0) at the centre.
    virtual GeometryLib::FPoint GetAvoidanceDirection(const GeometryLib::FPoint& from,
                                                      const GeometryLib::FPoint& target) const;
    virtual GeometryLib::FPoint GetExternalForce() const;
    // The cells a circle of the radius around the unit's truncated position covers, cut to the
    // grid's map.
    virtual std::unordered_set<GeometryLib::Point> GetOccupiedGrids(const GridMap& grid) const;
    // The same cells as an inclusive range.
    GeometryLib::CellBounds GetOccupiedBounds(const GridMap& grid) const;

    void SetRadius(float radius) { m_radius = radius; }
    void SetTileWidth(unsigned int tileWidth) { m_tileWidth = tileWidth; }
    float GetRadius() const { return m_radius; }
    unsigned int GetTileWidth() const { return m_tileWidth; }

    SteerableUnit& GetUnit() { return m_unit; }
    const SteerableUnit& GetUnit() const { return m_unit; }
    const GeometryLib::FPoint& GetPosition() const { return m_unit.steerable.GetPosition(); }

private:
    SteerableUnit m_unit;
    uint32_t m_tileWidth = 1;
    float m_radius = 0.0f;
};

} // namespace Zaro
