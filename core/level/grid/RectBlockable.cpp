/*
 * Answers whether a point lies in a rectangular obstacle and which way a moving unit is pushed off
 * it. GetNormal runs three steps that pass their results through members: the probe edge is set,
 * the faces it meets are sorted by distance to its end, and a normal is picked from the nearest
 * ones. The steps must run in that order, and one object cannot serve two GetNormal calls at the
 * same time. Outside the rectangle, the manager is asked whether a neighbouring obstacle covers
 * the face.
 */
#include "core/level/grid/RectBlockable.h"

#include "core/level/grid/BlockableManager.h"

#include <cmath>

namespace Zaro {

namespace {

// A probe shorter than this on both axes counts as no movement.
constexpr float kDegenerateProbe = 0.01f;
// How far beyond a face the manager is asked whether another obstacle covers it.
constexpr float kOutsideProbe = 4.0f;

float Distance(const GeometryLib::FPoint& a, const GeometryLib::FPoint& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// -sign(d), and 1 for no movement: the push away from the direction of travel.
float AwayFrom(float delta) {
    if (delta == 0.0f) {
        return 1.0f;
    }
    return delta > 0.0f ? -1.0f : 1.0f;
}

} // namespace

RectBlockable::RectBlockable(GridMap& gridMap, BlockableManager& manager,
                             const GeometryLib::FRect& rect)
    : Blockable(gridMap, &manager), m_rect(rect), m_manager(manager) {
    CreateEdges();
    CreateBoundingGrids();
}

void RectBlockable::CreateEdges() {
    const float x0 = m_rect.origin.x;
    const float y0 = m_rect.origin.y;
    const float x1 = x0 + m_rect.width;
    const float y1 = y0 + m_rect.height;
    // The position in this list is the face number: 0 low y, 1 low x, 2 high y, 3 high x.
    // GetClosestEdges, the switch and kOutward rely on it, so a new order must be carried into all
    // of them.
    m_edges = {GeometryLib::Edge({x0, y0}, {x1, y0}), GeometryLib::Edge({x0, y0}, {x0, y1}),
               GeometryLib::Edge({x1, y1}, {x0, y1}), GeometryLib::Edge({x1, y1}, {x1, y0})};
}

void RectBlockable::CreateBoundingGrids() {
    const GeometryLib::Point origin = GeometryLib::FPointToPoint(m_rect.origin);
    // Negative or NaN sizes give an empty rectangle.
    const auto width =
        static_cast<unsigned int>(std::max<int16_t>(0, GeometryLib::TruncateToInt16(m_rect.width)));
    // The cut to 0 has to come before the cast, which would make a huge size of a negative one.
    const auto height = static_cast<unsigned int>(
        std::max<int16_t>(0, GeometryLib::TruncateToInt16(m_rect.height)));
    m_boundingGrids =
        CellsNearMap(GeometryLib::RectFreeCellBounds(origin, width, height,
                                                     GetGridMap().GetProperties().tileSize),
                     GetGridMap());
}

bool RectBlockable::Contains(const GeometryLib::FPoint& point) const {
    const float x0 = m_rect.origin.x;
    const float y0 = m_rect.origin.y;
    // Both ends belong to the rectangle, since GetClosestEdges tests points lying on the faces;
    // with a half-open test the high faces would never match.
    return x0 <= point.x && point.x <= x0 + std::trunc(m_rect.width) && y0 <= point.y &&
           point.y <= y0 + std::trunc(m_rect.height);
}

bool RectBlockable::IsBlockedAt(const GeometryLib::FPoint& point) {
    return Contains(point);
}

void RectBlockable::CreateProbeEdge(const GeometryLib::FPoint& position,
                                    const GeometryLib::FPoint& probe) {
    m_probe.start = position;
    m_probe.end = position + probe;
    if (std::fabs(m_probe.end.x - m_probe.start.x) < kDegenerateProbe &&
        std::fabs(m_probe.end.y - m_probe.start.y) < kDegenerateProbe) {
        m_probe.end = m_probe.start + GeometryLib::FPoint(1.0f, 1.0f);
    }
}

void RectBlockable::GetClosestEdges() {
    m_closestCount = 0;
    const float dx = m_probe.end.x - m_probe.start.x;
    const float dy = m_probe.end.y - m_probe.start.y;
    // Only faces that can face the approach take part.
    std::array<bool, 4> candidate{true, true, true, true};
    // Travel toward larger x enters through the low-x face, so the high-x face drops out, and the
    // reverse. With dx = 0 both stay, but they are parallel to the probe and GetIntersection
    // rejects them.
    if (dx > 0) {
        candidate[3] = false;
    } else if (dx < 0) {
        candidate[1] = false;
    }
    if (dy > 0) {
        candidate[2] = false;
    } else if (dy < 0) {
        candidate[0] = false;
    }
    // The order settles ties, because the strict comparison below keeps the earlier face in front.
    // A probe from (-5, -5) to (5, 5) into a rectangle from (0, 0) to (10, 10) meets faces 1 and 0
    // at the same corner, and face 1 comes first.
    for (int32_t face = 3; face >= 0; --face) {
        if (!candidate[static_cast<std::size_t>(face)]) {
            continue;
        }
        GeometryLib::FPoint intersection;
        // GetIntersection works on infinite lines, so Contains is what limits the hit to the
        // rectangle.
        if (m_edges[static_cast<std::size_t>(face)].GetIntersection(m_probe, intersection) &&
            Contains(intersection)) {
            const float distance = Distance(intersection, m_probe.end);
            // Insertion keeps the list sorted, nearest first: when 2 arrives after 5, the 5 moves
            // to slot 1 and the 2 takes slot 0.
            std::size_t at = m_closestCount;
            while (at > 0 && distance < m_closestEdges[at - 1].distance) {
                m_closestEdges[at] = m_closestEdges[at - 1];
                --at;
            }
            m_closestEdges[at] = DistancedEdge{distance, IntersectEdge{face, intersection}};
            ++m_closestCount;
        }
    }
}

GeometryLib::FPoint RectBlockable::GetNormalFromClosestEdges() const {
    if (m_closestCount == 0) {
        return GeometryLib::FPoint(0.0f, 0.0f);
    }
    const GeometryLib::FPoint& start = m_probe.start;
    const GeometryLib::FPoint& end = m_probe.end;
    const float x0 = m_rect.origin.x;
    const float y0 = m_rect.origin.y;
    // The high ends are excluded here, unlike in Contains, so a unit standing exactly on a high
    // face gets the outside treatment.
    const bool startsInside = x0 <= start.x && start.x < x0 + std::trunc(m_rect.width) &&
                              y0 <= start.y && start.y < y0 + std::trunc(m_rect.height);
    if (startsInside) {
        // From inside, the push goes out through the nearest met face and against the travel on
        // the other axis; the result is not of unit length. In a 10 x 10 rectangle at the origin,
        // moving from (3, 5) to (1, 5) meets only face 3 and gives (1, 1).
        const float sx = AwayFrom(end.x - start.x);
        const float sy = AwayFrom(end.y - start.y);
        switch (m_closestEdges[0].edge.face) {
        case 0:
            return GeometryLib::FPoint(sx, -1.0f);
        case 1:
            return GeometryLib::FPoint(-1.0f, sy);
        case 2:
            return GeometryLib::FPoint(sx, 1.0f);
        default:
            return GeometryLib::FPoint(1.0f, sy);
        }
    }
    // Unit normals indexed by face number.
    static const std::array<GeometryLib::FPoint, 4> kOutward{
        GeometryLib::FPoint(0.0f, -1.0f), GeometryLib::FPoint(-1.0f, 0.0f),
        GeometryLib::FPoint(0.0f, 1.0f), GeometryLib::FPoint(1.0f, 0.0f)};
    // A face covered by a touching obstacle is an inner face; the next nearest may not be.
    for (std::size_t i = 0; i < m_closestCount && i < 2; ++i) {
        const IntersectEdge& edge = m_closestEdges[i].edge;
        const GeometryLib::FPoint& outward = kOutward[static_cast<std::size_t>(edge.face)];
        // The point asked about lies outside this rectangle: a hit at (0, 5) on a low-x face asks
        // about (-4, 5). A null answer means the face is open; if no tried face is, the normal is
        // zero.
        if (m_manager.IsOccupied(edge.point + outward * kOutsideProbe) == nullptr) {
            return outward;
        }
    }
    return GeometryLib::FPoint(0.0f, 0.0f);
}

GeometryLib::FPoint RectBlockable::GetNormal(const GeometryLib::FPoint& position,
                                             const GeometryLib::FPoint& probe) {
    CreateProbeEdge(position, probe);
    GetClosestEdges();
    return GetNormalFromClosestEdges();
}

} // namespace Zaro
