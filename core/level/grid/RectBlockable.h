#pragma once

#include "core/level/grid/Blockable.h"
#include "core/level/grid/Edge.h"
#include "foundation/geometry/Rect.h"

#include <array>
#include <cstddef>

namespace Zaro {

class BlockableManager;

// An axis-aligned rectangular obstacle: a wall tile or a map element's box.
class RectBlockable : public Blockable {
public:
    // Faces by number: 0 low y, 1 low x, 2 high y, 3 high x.
    struct IntersectEdge {
        int32_t face = 0;
        GeometryLib::FPoint point;
    };

    // Does not index itself; the creator hands it to the manager.
    RectBlockable(GridMap& gridMap, BlockableManager& manager, const GeometryLib::FRect& rect);

    const std::vector<GeometryLib::Point>& GetBoundingGrids() const override {
        return m_boundingGrids;
    }
    // Closed rectangle, width and height truncated to whole pixels.
    bool IsBlockedAt(const GeometryLib::FPoint& point) override;
    GeometryLib::FPoint GetNormal(const GeometryLib::FPoint& position,
                                  const GeometryLib::FPoint& probe) override;

    void CreateProbeEdge(const GeometryLib::FPoint& position, const GeometryLib::FPoint& probe);

    const GeometryLib::FRect& GetRect() const { return m_rect; }
    const std::array<GeometryLib::Edge, 4>& GetEdges() const { return m_edges; }

private:
    void CreateEdges();
    void CreateBoundingGrids();
    void GetClosestEdges();
    GeometryLib::FPoint GetNormalFromClosestEdges() const;
    bool Contains(const GeometryLib::FPoint& point) const;

    GeometryLib::FRect m_rect;
    std::array<GeometryLib::Edge, 4> m_edges;
    GeometryLib::Edge m_probe;
    // The faces met by the probe, nearest first (equal distances in the order found). At most
    // four, so a fixed array: avoidance asks for normals every step, without allocating.
    struct DistancedEdge {
        float distance = 0.0f;
        IntersectEdge edge;
    };
    std::array<DistancedEdge, 4> m_closestEdges;
    std::size_t m_closestCount = 0;
    std::vector<GeometryLib::Point> m_boundingGrids;
    BlockableManager& m_manager;
};

} // namespace Zaro
