/*
 * Answers whether a point lies in a round obstacle and which way to push a unit out of it. The
 * constructor works out once which cells near the map the circle's bounding box covers; the
 * queries then use the exact centre and radius. GetNormal gives a unit vector, or zero when the
 * probed point is outside the circle.
 */
#include "core/level/grid/CircleBlockable.h"

#include "core/level/grid/BlockableManager.h"

#include <cmath>

namespace Zaro {

namespace {

// Shorter vectors give no usable direction and are not divided by.
constexpr float kCentreTolerance = 0.001f;

float Length(const GeometryLib::FPoint& v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

} // namespace

CircleBlockable::CircleBlockable(GridMap& gridMap, BlockableManager& manager,
                                 GeometryLib::FPoint centre, float radius)
    : Blockable(gridMap, &manager), m_centre(centre), m_radius(radius) {
    m_boundingGrids =
        CellsNearMap(GeometryLib::RadialPosCellBounds(GeometryLib::FPointToPoint(centre),
                                                      gridMap.GetProperties().tileSize, radius),
                     gridMap);
}

bool CircleBlockable::IsBlockedAt(const GeometryLib::FPoint& point) {
    return Length(point - m_centre) <= m_radius;
}

GeometryLib::FPoint CircleBlockable::GetNormal(const GeometryLib::FPoint& position,
                                               const GeometryLib::FPoint& probe) {
    const GeometryLib::FPoint toProbed = position + probe - m_centre;
    const float distance = Length(toProbed);
    if (distance > m_radius) {
        return GeometryLib::FPoint(0.0f, 0.0f);
    }
    // Centre (0, 0), radius 5, position (10, 0) and probe (-7, 0) give toProbed (3, 0) and the
    // normal (1, 0).
    if (distance >= kCentreTolerance) {
        return toProbed * (1.0f / distance);
    }
    // The probe ends on the centre: push back toward where the unit stands.
    const GeometryLib::FPoint toPosition = position - m_centre;
    const float fromCentre = Length(toPosition);
    if (fromCentre >= kCentreTolerance) {
        return toPosition * (1.0f / fromCentre);
    }
    return GeometryLib::FPoint(0.0f, 0.0f);
}

} // namespace Zaro
