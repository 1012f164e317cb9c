#pragma once

#include "core/level/grid/BlockableManager.h"
#include "core/level/grid/GridMapComponents.h"
#include "core/units/AStarJPSPathFinder.h"
#include "core/units/CameFromMap.h"
#include "core/units/SteerableUnit.h"
#include "core/units/Steering.h"
#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/Point.h"

#include <memory>
#include <vector>

namespace Zaro {

// Tap-to-move for one unit and one tap: sends the unit straight to the tapped point when
// both lie in one maximal free rectangle, otherwise along a searched path. Made for a single
// MoveTo; the steering it installs belongs to the unit's steerer afterwards.
class PathFindingSteerer {
public:
    // The obstacle index is not needed: avoidance is the unit's own permanent steering.
    PathFindingSteerer(SteerableUnit& unit, GridMapComponents& components, BlockableManager&);
    PathFindingSteerer(const PathFindingSteerer&) = delete;
    PathFindingSteerer& operator=(const PathFindingSteerer&) = delete;

    // The waypoint radius of path following.
    void SetArrivalRadius(float radius) { m_arrivalRadius = radius; }

    // Replaces the unit's steerings with a way to the map point; a dying or exiting unit, or a
    // point with a non-finite coordinate, is ignored, and a unit that cannot get there is left
    // standing. A point beside a wall is reached a few pixels off the wall.
    void MoveTo(const GeometryLib::FPoint& target);

    // Whether the two map points' cells share a maximal free rectangle.
    bool OptimizedPathFound(const GeometryLib::Point& start,
                            const GeometryLib::Point& target) const;

    // The waypoints from the start (excluded) along the came-from links to the target; the walk
    // ends early at a point without a link or one that is blocked or outside the map.
    std::vector<GeometryLib::FPoint>
    GetMovePath(const CameFromMap& cameFrom,
                const GeometryLib::Point& start, const GeometryLib::Point& target) const;

private:
    static constexpr float kArrivalRadius = 16.0f;
    // How far, in pixels, the end of a path stays from the walls beside it: more than the
    // wall avoidance's side probes reach at full speed (200 * 0.03 + 4 = 10 pixels at 45
    // degrees, 7.07 to the side), so that a unit walking in along a wall clears its corner.
    static constexpr float kWallMargin = 8.0f;

    // Puts every waypoint but the last at the centre of its cell, and the last one off the
    // walls beside its cell.
    void KeepClearOfWalls(std::vector<GeometryLib::FPoint>& path) const;
    // The point moved, inside its cell, the margin off the walls beside the cell and off the
    // corners of walls diagonally beside it; unchanged where no wall is that near.
    GeometryLib::FPoint KeepOffWalls(const GeometryLib::FPoint& point) const;

    SteerableUnit& m_unit;
    GridMapComponents& m_components;
    AStarJPSPathFinder m_pathFinder;
    // Hand-over slots: the steerer takes a behaviour out of its slot when it accepts it.
    std::unique_ptr<Steering> m_arrivalSteering;
    std::unique_ptr<Steering> m_pathSteering;
    float m_arrivalRadius = kArrivalRadius;
    GeometryLib::Point m_target;
};

} // namespace Zaro
