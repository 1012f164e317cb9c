#pragma once

#include "core/level/grid/GridMap.h"
#include "core/units/CellMarks.h"
#include "core/units/PathStep.h"
#include "foundation/geometry/Point.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// The successors of a node in the jump-point search: from the node, rays in the candidate
// directions run over free cells without stopping until they meet the goal's cell, a forced
// neighbour (a blocked side cell with a free cell diagonally ahead) or, for a diagonal ray, a
// straight ray that finds one. A ray ends at any point already handed out in this search.
//
// Rays walk the grid's cell table, whose ring of blocked cells stands for everything outside
// the map; only a start outside the map is tested point by point. The handed-out points of
// one search share the start's offset inside their cells, so they are marked by cell.
class JumpPointsFinder {
public:
    explicit JumpPointsFinder(const GridMap& grid);

    void SetGoal(GeometryLib::Point goal);
    // Forgets every handed-out point: a new search begins.
    void ClearJumpPoints();
    // Forgets them only when the grid was resized since they were marked, so that a ray of
    // the new grid never reads past the marks.
    void FitToGrid();
    // Hands out a point inside the map (the node of a cell); rays stop short of it from now on.
    void AddJumpPoint(const GeometryLib::Point& point);
    void AddJumpPoint(int32_t cell);

    // The jump points reachable from the node when it was entered in the given direction
    // ((0, 0) for the search's start), in candidate order, without repeats.
    std::vector<GeometryLib::Point> Find(GeometryLib::Point node, GeometryLib::Point direction);
    // The same for a node of the search, appended to jumpPoints.
    void AppendJumpPoints(const PathNode& node, const GeometryLib::Point& direction,
                          std::vector<PathNode>& jumpPoints) const;

    // The first argument is not used: the candidates depend on the direction alone.
    std::vector<GeometryLib::Point> GetNeighbourDirections(const GeometryLib::Point& node,
                                                           const GeometryLib::Point& direction);
    bool IsDirectionExpandable(const GeometryLib::Point& node,
                               const GeometryLib::Point& step) const;
    bool FindJumpPointSuccessful(const GeometryLib::Point& node, const GeometryLib::Point& step,
                                 GeometryLib::Point& jumpPoint) const;
    // The cell is blocked or outside the map, and the cell one step further is free.
    bool ReachedJumpPoint(GeometryLib::Point cell, const GeometryLib::Point& step) const;

private:
    // A step as the signs of its coordinates.
    struct StepSigns {
        int x;
        int y;
    };
    struct Candidates {
        StepSigns steps[8];
        int count = 0;
    };

    // The rule, applied once per direction into a table.
    static constexpr Candidates MakeCandidates(StepSigns direction);
    static const Candidates& CandidatesOf(StepSigns direction);
    GeometryLib::Point StepOf(StepSigns signs) const;
    bool IsInGoalCell(const GeometryLib::Point& point) const;
    // The marks may be those of the grid before a resize when a const query runs between
    // searches.
    bool IsJumpPoint(int32_t cell) const {
        return static_cast<std::size_t>(cell) < m_handedOut.Count() && m_handedOut.Contains(cell);
    }
    bool IsExpandable(const PathNode& node, StepSigns step) const;
    // Steps from the node to the jump point in the step's direction, or 0 when there is none;
    // jumpCell receives the jump point's cell.
    int JumpSteps(const PathNode& node, StepSigns step, int32_t& jumpCell) const;
    // From the cell that the ray has just stepped onto; the count includes that step, and the
    // cell becomes the jump point's.
    int StraightSteps(int32_t& jumpCell, int32_t move, int32_t side) const;
    int DiagonalSteps(int32_t& jumpCell, int32_t moveX, int32_t moveY) const;
    bool HasStraightJumpPoint(int32_t cell, int32_t move, int32_t side) const;
    // A blocked cell beside the ray with a free cell one step ahead of it.
    bool IsForcedBeside(int32_t cell, int32_t side, int32_t move) const {
        return !m_grid.IsFreeCell(cell + side) && m_grid.IsFreeCell(cell + side + move);
    }

    const GridMap& m_grid;
    std::vector<GeometryLib::Point> m_allDirections;
    GeometryLib::Point m_goal;
    // Low corner of the goal's cell in map units (wider than 16 bits at the map's far edge).
    int m_goalCellX = 0;
    int m_goalCellY = 0;
    int32_t m_goalCell = PathNode::kOutsideCell;
    int m_tileSize;
    CellMarks m_handedOut;
};

} // namespace Zaro
