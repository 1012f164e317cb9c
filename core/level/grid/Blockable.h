#pragma once

#include "core/level/grid/GridRasterisers.h"
#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/Point.h"

#include <vector>

namespace Zaro {

class Blockable;
class GridMap;

// Re-indexes an obstacle whose shape or place changed.
class BlockableUpdater {
public:
    virtual ~BlockableUpdater() = default;
    virtual void Update(Blockable* blockable) = 0;
};

// An obstacle that units steer around.
class Blockable {
public:
    Blockable(GridMap& gridMap, BlockableUpdater* updater)
        : m_gridMap(gridMap), m_updater(updater) {}
    virtual ~Blockable() = default;

    Blockable(const Blockable&) = delete;
    Blockable& operator=(const Blockable&) = delete;

    // The cells the obstacle may block; the index files it under each of them.
    virtual const std::vector<GeometryLib::Point>& GetBoundingGrids() const = 0;
    virtual bool IsBlockedAt(const GeometryLib::FPoint& point) = 0;
    // The surface normal met by the probe vector cast from `position`; (0, 0) when none.
    virtual GeometryLib::FPoint GetNormal(const GeometryLib::FPoint& position,
                                          const GeometryLib::FPoint& probe) = 0;

protected:
    // The cells of `bounds` that lie on the map or in the ring of cells around it, in key
    // order. Cells farther out are never asked about by units on the map, and dropping them
    // keeps a huge obstacle from a crafted map from filling memory.
    static std::vector<GeometryLib::Point> CellsNearMap(const GeometryLib::CellBounds& bounds,
                                                        const GridMap& gridMap);

    GridMap& GetGridMap() const { return m_gridMap; }
    BlockableUpdater* GetUpdater() const { return m_updater; }

private:
    GridMap& m_gridMap;
    BlockableUpdater* m_updater;
};

} // namespace Zaro
