#pragma once

#include "core/level/grid/Blockable.h"

namespace Zaro {

class BlockableManager;

// A round obstacle of a map element.
class CircleBlockable : public Blockable {
public:
    // Does not index itself; the creator hands it to the manager.
    CircleBlockable(GridMap& gridMap, BlockableManager& manager, GeometryLib::FPoint centre,
                    float radius);

    const std::vector<GeometryLib::Point>& GetBoundingGrids() const override {
        return m_boundingGrids;
    }
    bool IsBlockedAt(const GeometryLib::FPoint& point) override;
    // Points from the centre toward the probed point, when that lies inside the circle.
    GeometryLib::FPoint GetNormal(const GeometryLib::FPoint& position,
                                  const GeometryLib::FPoint& probe) override;

    const GeometryLib::FPoint& GetCentre() const { return m_centre; }
    float GetRadius() const { return m_radius; }

private:
    GeometryLib::FPoint m_centre;
    float m_radius;
    std::vector<GeometryLib::Point> m_boundingGrids;
};

} // namespace Zaro
