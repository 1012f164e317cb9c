/*
 * Finds the successors of a node in a jump-point search on the tile grid. The direction in which a
 * node was entered selects candidate first steps from tables, and a ray follows each one that the
 * neighbouring cells allow. Straight rays scan bit words, while diagonal rays walk cell by cell
 * and send out straight scans on the way. Points handed out are marked, and later rays stop at the
 * marks, so a search begins with SetGoal and ClearJumpPoints and then marks what it takes, through
 * HandOutJumpPoints or through FindFrom followed by HandOut.
 */
#include "core/units/JumpPointsFinder.h"

#include <array>
#include <bit>

namespace Zaro {

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// The goal's bit in a word of a line; none for a goal elsewhere (-1).
uint64_t GoalBit(int32_t goal, int32_t word) {
    // The sign test has to come first: -1 / 64 is 0 in C++, so an absent goal would match word 0
    // and shift by a negative count. Goal 70 gives bit 6 of word 1.
    return goal >= 0 && goal / 64 == word ? uint64_t{1} << (goal % 64) : 0;
}

} // namespace

JumpPointsFinder::JumpPointsFinder(const GridMap& grid)
    : m_grid(grid), m_allDirections(grid.GetDirections()),
      m_tileSize(static_cast<int>(grid.GetProperties().tileSize)) {
    ClearJumpPoints();
}

// Marks of an earlier search stay in place here, so a new search needs ClearJumpPoints as well.
void JumpPointsFinder::SetGoal(GeometryLib::Point goal) {
    // A new search: the grid may have been given another tile size since the last one.
    m_allDirections = m_grid.GetDirections();
    m_tileSize = static_cast<int>(m_grid.GetProperties().tileSize);
    m_goal = goal;
    const GeometryLib::Point cell = m_grid.GetGridFromPosition(goal);
    m_goalCellX = cell.x * m_tileSize;
    m_goalCellY = cell.y * m_tileSize;
    m_goalCell = m_grid.FindCellIndex(goal);
    // Reset first, so that a goal outside the map does not keep the column and row of the previous
    // goal, which straight scans would then stop at.
    m_goalColumn = -1;
    m_goalRow = -1;
    if (m_goalCell != PathNode::kOutsideCell) {
        const TableCell at = TableCellOf(m_goalCell);
        m_goalColumn = at.column;
        m_goalRow = at.row;
    }
}

void JumpPointsFinder::ClearJumpPoints() {
    // Erasing the remembered cells costs time by the number of marks, not by the size of the grid.
    // After a resize the remembered places belong to the old shape, so they are dropped without
    // being erased.
    if (MarksFitGrid()) {
        for (const auto& [column, row] : m_handedOutCells) {
            m_handedOut.Erase(column, row);
        }
    } else {
        // The grid was resized since the last search.
        m_handedOut.Resize(m_grid.GetCellStride(), m_grid.GetGridHeight() + 2);
    }
    m_handedOutCells.clear();
}

void JumpPointsFinder::FitToGrid() {
    if (!MarksFitGrid()) {
        ClearJumpPoints();
    }
}

void JumpPointsFinder::AddJumpPoint(const GeometryLib::Point& point) {
    AddJumpPoint(m_grid.FindCellIndex(point));
}

void JumpPointsFinder::AddJumpPoint(int32_t cell) {
    // A resize must be noticed before marking, because the column and row below are those of the
    // current grid.
    FitToGrid();
    // No ray reaches a point outside the map, so there is nothing to mark for one.
    if (cell != PathNode::kOutsideCell) {
        const TableCell at = TableCellOf(cell);
        MarkHandedOut(at.column, at.row);
    }
}

// With a stride of 12, cell 30 lies in column 6 of row 2. The index must be a real one, so callers
// handle kOutsideCell themselves.
JumpPointsFinder::TableCell JumpPointsFinder::TableCellOf(int32_t cell) const {
    const int32_t stride = m_grid.GetCellStride();
    return TableCell{cell, cell % stride, cell / stride};
}

// Works in map units, so it also serves nodes without a table cell. The upper bounds are
// exclusive: with 32-unit tiles and a corner at 64, x 95 is inside and x 96 is not.
bool JumpPointsFinder::IsInGoalCell(const GeometryLib::Point& point) const {
    return point.x >= m_goalCellX && point.x < m_goalCellX + m_tileSize && point.y >= m_goalCellY &&
           point.y < m_goalCellY + m_tileSize;
}

std::vector<GeometryLib::Point> JumpPointsFinder::Find(GeometryLib::Point node,
                                                       GeometryLib::Point direction) {
    FitToGrid();
    std::vector<PathNode> found;
    AppendJumpPoints(PathNode{m_grid.FindCellIndex(node), node.x, node.y}, direction, found);
    std::vector<GeometryLib::Point> points;
    for (const PathNode& jumpPoint : found) {
        points.push_back(jumpPoint.GetPoint());
    }
    return points;
}

void JumpPointsFinder::AppendJumpPoints(const PathNode& node, const GeometryLib::Point& direction,
                                        std::vector<PathNode>& jumpPoints) const {
    TableCell places[8];
    AppendFound(node, direction, jumpPoints, places);
}

void JumpPointsFinder::HandOutJumpPoints(const PathNode& node, const GeometryLib::Point& direction,
                                         std::vector<PathNode>& jumpPoints) {
    FitToGrid();
    TableCell places[8];
    const int found = AppendFound(node, direction, jumpPoints, places);
    // Marking waits until all rays of this node have run; otherwise the point found for one
    // candidate could stop the ray of another.
    for (int i = 0; i < found; ++i) {
        if (places[i].cell != PathNode::kOutsideCell) {
            MarkHandedOut(places[i].column, places[i].row);
        }
    }
}

// Neither fits the marks to the grid nor tests for outside cells: FindFrom yields cells inside the
// map, and the marks must already have the grid's shape.
void JumpPointsFinder::HandOut(const JumpPoint* found, int count) {
    for (int i = 0; i < count; ++i) {
        MarkHandedOut(found[i].column, found[i].row);
    }
}

void JumpPointsFinder::MarkHandedOut(int32_t column, int32_t row) {
    // A place joins the list only when Insert reports true, which keeps a point found from several
    // nodes from being listed and later erased repeatedly.
    if (m_handedOut.Insert(column, row)) {
        m_handedOutCells.emplace_back(column, row);
    }
}

int JumpPointsFinder::FindFrom(const PathNode& node, const TableCell& place, int travelX,
                               int travelY, JumpPoint* found) const {
    // The candidates whose first step the cell's neighbourhood allows, as a set of bits, so
    // that the search does not branch on each test.
    const StepSigns travel{travelX, travelY};
    const Candidates& candidates = CandidatesOf(travel);
    const CellBitLines* marks = MarksIfFitting();
    const int32_t stride = m_grid.GetCellStride();
    int count = 0;
    // Clearing the lowest set bit on each turn visits the candidates in their table order: an open
    // set of binary 1010 runs candidate 1, then candidate 3.
    for (uint32_t open = FirstStepsOf(travel, m_grid.GetFreeNeighbourhood(place.cell)); open != 0;
         open &= open - 1) {
        const StepSigns step = candidates.steps[std::countr_zero(open)];
        TableCell at{place.cell + step.x + step.y * stride, place.column + step.x,
                     place.row + step.y};
        const int steps = RaySteps(at, step, marks);
        if (steps != 0) {
            found[count++] = JumpPointAt(node, step, steps, at);
        }
    }
    return count;
}

JumpPointsFinder::JumpPoint JumpPointsFinder::JumpPointAt(const PathNode& node, StepSigns step,
                                                          int steps, const TableCell& at) const {
    // Whole tiles are added to the node's own coordinates, so the point keeps the node's offset
    // inside its tile: three steps right from x 40 with 32-unit tiles give x 136.
    const GeometryLib::Point offset = StepOf(step);
    return JumpPoint{PathNode{at.cell, static_cast<int16_t>(node.x + steps * offset.x),
                              static_cast<int16_t>(node.y + steps * offset.y)},
                     at.column, at.row};
}

int JumpPointsFinder::AppendFound(const PathNode& node, const GeometryLib::Point& direction,
                                  std::vector<PathNode>& jumpPoints, TableCell* places) const {
    const TableCell place = node.cell == PathNode::kOutsideCell
                                ? TableCell{PathNode::kOutsideCell, -1, -1}
                                : TableCellOf(node.cell);
    // A node in the goal's cell is its own single successor. Testing this first also meets
    // FindFrom's condition that the node is not in that cell.
    if (IsInGoalCell(node.GetPoint())) {
        jumpPoints.push_back(node);
        places[0] = place;
        return 1;
    }
    // Rays in different directions end on different points, all of them whole tiles from the
    // node, so no point is found twice.
    const std::size_t first = jumpPoints.size();
    const StepSigns travel{Sign(direction.x), Sign(direction.y)};
    const Candidates& candidates = CandidatesOf(travel);
    if (node.cell == PathNode::kOutsideCell) {
        for (int i = 0; i < candidates.count; ++i) {
            const StepSigns step = candidates.steps[i];
            TableCell at{};
            const int steps = IsExpandable(node, step) ? JumpSteps(node, place, step, at) : 0;
            if (steps != 0) {
                // The index is taken before the push, so places[0] belongs to the first point
                // appended here even when the caller's list already held others.
                places[jumpPoints.size() - first] = at;
                jumpPoints.push_back(JumpPointAt(node, step, steps, at).node);
            }
        }
    } else {
        JumpPoint found[8];
        const int count = FindFrom(node, place, travel.x, travel.y, found);
        for (int i = 0; i < count; ++i) {
            places[i] = TableCell{found[i].node.cell, found[i].column, found[i].row};
            jumpPoints.push_back(found[i].node);
        }
    }
    return static_cast<int>(jumpPoints.size() - first);
}

// The order of the candidates is part of the contract: it numbers the bits of FirstStepsOf and
// sets the order of the results. Except at the start, where the direction is zero, the step
// straight back is left out.
constexpr JumpPointsFinder::Candidates JumpPointsFinder::MakeCandidates(StepSigns direction) {
    const int dx = direction.x;
    const int dy = direction.y;
    if (dx == 0 && dy == 0) {
        // The grid's direction order.
        return {{{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}, 8};
    }
    if (dx == 0) {
        return {{{0, dy}, {1, dy}, {-1, dy}}, 3};
    }
    if (dy == 0) {
        return {{{dx, 0}, {dx, 1}, {dx, -1}}, 3};
    }
    // For (1, 1) this gives (1, 1), (1, 0), (0, 1), (1, -1) and (-1, 1); the last two serve forced
    // neighbours beside the ray.
    return {{{dx, dy}, {dx, 0}, {0, dy}, {dx, -dy}, {-dx, dy}}, 5};
}

// The coordinates must already be signs: (1, 0) reads entry 7 and (0, 0) entry 4, while a step in
// map units such as (32, 0) would index far beyond the nine entries.
const JumpPointsFinder::Candidates& JumpPointsFinder::CandidatesOf(StepSigns direction) {
    // By (x + 1) * 3 + (y + 1).
    static constexpr std::array<Candidates, 9> kTable = [] {
        std::array<Candidates, 9> table{};
        for (int x = -1; x <= 1; ++x) {
            for (int y = -1; y <= 1; ++y) {
                table[static_cast<std::size_t>((x + 1) * 3 + y + 1)] = MakeCandidates({x, y});
            }
        }
        return table;
    }();
    return kTable[static_cast<std::size_t>((direction.x + 1) * 3 + direction.y + 1)];
}

uint32_t JumpPointsFinder::FirstStepsOf(StepSigns direction, uint32_t neighbourhood) {
    // By direction as in CandidatesOf, then by neighbourhood.
    static constexpr std::array<std::array<uint8_t, 512>, 9> kTable = [] {
        std::array<std::array<uint8_t, 512>, 9> table{};
        for (int x = -1; x <= 1; ++x) {
            for (int y = -1; y <= 1; ++y) {
                const Candidates candidates = MakeCandidates({x, y});
                auto& row = table[static_cast<std::size_t>((x + 1) * 3 + y + 1)];
                for (uint32_t free = 0; free < 512; ++free) {
                    const auto isFree = [free](int dx, int dy) {
                        return (free >> GridMap::NeighbourBit(dx, dy) & 1) != 0;
                    };
                    for (int i = 0; i < candidates.count; ++i) {
                        const StepSigns step = candidates.steps[i];
                        // IsExpandable, then the grid's IsCellStepReachable.
                        const bool expandable = isFree(step.x, 0) || isFree(0, step.y);
                        // A diagonal needs its target and at least one of the two side cells free.
                        // For (1, 1) with (1, 1) and (1, 0) free the bit is set even if (0, 1) is
                        // blocked; with both side cells blocked it stays clear.
                        const bool reachable =
                            isFree(step.x, step.y) &&
                            (step.x == 0 || step.y == 0 || isFree(step.x, 0) || isFree(0, step.y));
                        if (expandable && reachable) {
                            row[free] = static_cast<uint8_t>(row[free] | 1u << i);
                        }
                    }
                }
            }
        }
        return table;
    }();
    return kTable[static_cast<std::size_t>((direction.x + 1) * 3 + direction.y + 1)][neighbourhood];
}

// Answers all tests of a diagonal ray at one cell with a single lookup. For step (1, 1), a blocked
// (-1, 0) beside a free (-1, 1) sets kForced. Both signs must be nonzero, because a zero would be
// read as -1.
uint32_t JumpPointsFinder::DiagonalTestsOf(StepSigns step, uint32_t neighbourhood) {
    // By (x > 0) + 2 * (y > 0), then by neighbourhood.
    static constexpr std::array<std::array<uint8_t, 512>, 4> kTable = [] {
        std::array<std::array<uint8_t, 512>, 4> table{};
        for (int x = -1; x <= 1; x += 2) {
            for (int y = -1; y <= 1; y += 2) {
                auto& row = table[static_cast<std::size_t>((x > 0) + 2 * (y > 0))];
                for (uint32_t free = 0; free < 512; ++free) {
                    const auto isFree = [free](int dx, int dy) {
                        return (free >> GridMap::NeighbourBit(dx, dy) & 1) != 0;
                    };
                    // The four forced-neighbour tests of a diagonal cell.
                    const bool forced =
                        (!isFree(x, 0) && isFree(x, y)) || (!isFree(-x, 0) && isFree(-x, y)) ||
                        (!isFree(0, y) && isFree(x, y)) || (!isFree(0, -y) && isFree(x, -y));
                    const bool reachable = isFree(x, y) && (isFree(x, 0) || isFree(0, y));
                    row[free] = static_cast<uint8_t>(
                        (forced ? kForced : 0) | (isFree(x, 0) ? kFreeAlongX : 0) |
                        (isFree(0, y) ? kFreeAlongY : 0) | (reachable ? kNextReachable : 0));
                }
            }
        }
        return table;
    }();
    return kTable[static_cast<std::size_t>((step.x > 0) + 2 * (step.y > 0))][neighbourhood];
}

GeometryLib::Point JumpPointsFinder::StepOf(StepSigns signs) const {
    return GeometryLib::Point(static_cast<int16_t>(signs.x * m_tileSize),
                              static_cast<int16_t>(signs.y * m_tileSize));
}

std::vector<GeometryLib::Point>
JumpPointsFinder::GetNeighbourDirections(const GeometryLib::Point&,
                                         const GeometryLib::Point& direction) {
    const Candidates& candidates = CandidatesOf({Sign(direction.x), Sign(direction.y)});
    std::vector<GeometryLib::Point> steps;
    for (int i = 0; i < candidates.count; ++i) {
        steps.push_back(StepOf(candidates.steps[i]));
    }
    return steps;
}

// For a straight step one of the two points is the node itself, so the test already holds when the
// node's own place is unoccupied; whether the target is free is left to the reachability test.
bool JumpPointsFinder::IsDirectionExpandable(const GeometryLib::Point& node,
                                             const GeometryLib::Point& step) const {
    return m_grid.IsUnoccupied(GeometryLib::Point(static_cast<int16_t>(node.x + step.x), node.y)) ||
           m_grid.IsUnoccupied(GeometryLib::Point(node.x, static_cast<int16_t>(node.y + step.y)));
}

bool JumpPointsFinder::IsExpandable(const PathNode& node, StepSigns step) const {
    if (node.cell == PathNode::kOutsideCell) {
        return IsDirectionExpandable(node.GetPoint(), StepOf(step));
    }
    return m_grid.IsFreeCell(node.cell + step.x) ||
           m_grid.IsFreeCell(node.cell + step.y * m_grid.GetCellStride());
}

bool JumpPointsFinder::FindJumpPointSuccessful(const GeometryLib::Point& node,
                                               const GeometryLib::Point& step,
                                               GeometryLib::Point& jumpPoint) const {
    // A zero step would never leave the node.
    if (step.x == 0 && step.y == 0) {
        return false;
    }
    const PathNode from{m_grid.FindCellIndex(node), node.x, node.y};
    const TableCell place = from.cell == PathNode::kOutsideCell
                                ? TableCell{PathNode::kOutsideCell, -1, -1}
                                : TableCellOf(from.cell);
    TableCell at{};
    const int steps = JumpSteps(from, place, {Sign(step.x), Sign(step.y)}, at);
    if (steps == 0) {
        return false;
    }
    // The ray moves one cell per step whatever the length of the given step, so the point matches
    // the cell found only if each nonzero coordinate is one tile long. On failure jumpPoint is
    // left untouched.
    jumpPoint = GeometryLib::Point(static_cast<int16_t>(node.x + steps * step.x),
                                   static_cast<int16_t>(node.y + steps * step.y));
    return true;
}

int JumpPointsFinder::JumpSteps(const PathNode& node, const TableCell& place, StepSigns step,
                                TableCell& at) const {
    if (node.cell == PathNode::kOutsideCell) {
        // Only the search's start lies outside the map; its first step is the grid's own test.
        const GeometryLib::Point offset = StepOf(step);
        if (!m_grid.IsNeighbourReachable(offset, node.GetPoint())) {
            return 0;
        }
        at = TableCellOf(m_grid.FindCellIndex(AddStep(node.GetPoint(), offset)));
    } else {
        // The grid takes the vertical move as a distance in the cell table, not as a sign: with a
        // stride of 12, step (1, -1) leads to the index 11 lower.
        const int32_t moveY = step.y * m_grid.GetCellStride();
        if (!m_grid.IsCellStepReachable(node.cell, step.x, moveY)) {
            return 0;
        }
        at = TableCell{node.cell + step.x + moveY, place.column + step.x, place.row + step.y};
    }
    return RaySteps(at, step, MarksIfFitting());
}

int JumpPointsFinder::RaySteps(TableCell& at, StepSigns step, const CellBitLines* marks) const {
    // Each direction has a ray of its own, so that its steps and lines are constants.
    const auto straight = [&](int steps, int dx, int dy) {
        // `at` already stands on the first cell, which counts as step 1, so only steps - 1 moves
        // remain: 3 steps right from column 5 end in column 7.
        if (steps != 0) {
            at = TableCell{at.cell + (steps - 1) * (dx + dy * m_grid.GetCellStride()),
                           at.column + (steps - 1) * dx, at.row + (steps - 1) * dy};
        }
        return steps;
    };
    // The numbering is that of CandidatesOf. The switch is needed because the ray templates take
    // their direction as constants; the zero step is number 4 and falls to the default.
    switch ((step.x + 1) * 3 + step.y + 1) {
    case 0:
        return DiagonalSteps<-1, -1>(at, marks);
    case 1:
        return straight(LineSteps<true, -1>(at.column, at.row, marks), -1, 0);
    case 2:
        return DiagonalSteps<-1, 1>(at, marks);
    case 3:
        return straight(LineSteps<false, -1>(at.column, at.row, marks), 0, -1);
    case 5:
        return straight(LineSteps<false, 1>(at.column, at.row, marks), 0, 1);
    case 6:
        return DiagonalSteps<1, -1>(at, marks);
    case 7:
        return straight(LineSteps<true, 1>(at.column, at.row, marks), 1, 0);
    case 8:
        return DiagonalSteps<1, 1>(at, marks);
    default: // a zero step never leaves the cell
        return 0;
    }
}

template <int kX, int kY>
int JumpPointsFinder::DiagonalSteps(TableCell& at, const CellBitLines* marks) const {
    const int32_t move = kX + kY * m_grid.GetCellStride();
    TableCell cell = at;
    for (int steps = 1;; ++steps) {
        // The mark is tested before the goal, so a goal cell that was already handed out ends the
        // ray without a result.
        if (marks != nullptr && marks->Contains(cell.column, cell.row)) {
            return 0;
        }
        const uint32_t tests = DiagonalTestsOf({kX, kY}, m_grid.GetFreeNeighbourhood(cell.cell));
        // The lookup results come first because the scans cost more. Each scan starts on the
        // neighbouring cell and requires it to be free, which the kFreeAlong bits ensure.
        if (cell.cell == m_goalCell || (tests & kForced) != 0 ||
            // A straight ray that finds a jump point makes this diagonal cell the jump point.
            ((tests & kFreeAlongX) != 0 &&
             LineSteps<true, kX>(cell.column + kX, cell.row, marks) != 0) ||
            ((tests & kFreeAlongY) != 0 &&
             LineSteps<false, kY>(cell.column, cell.row + kY, marks) != 0)) {
            at = cell;
            return steps;
        }
        // The ring of blocked cells makes this test fail at the map's edge at the latest, which is
        // what ends the loop. `at` then still holds the ray's first cell.
        if ((tests & kNextReachable) == 0) {
            return 0;
        }
        cell = TableCell{cell.cell + move, cell.column + kX, cell.row + kY};
    }
}

template <bool kAlongRow, int kDirection>
int JumpPointsFinder::LineSteps(int32_t column, int32_t row, const CellBitLines* marks) const {
    const auto lineOf = [](const CellBitLines& bits, int32_t index) {
        return kAlongRow ? bits.Row(index) : bits.Column(index);
    };
    const CellBitLines& free = m_grid.GetFreeCellBits();
    const int32_t line = kAlongRow ? row : column;
    const bool goalOnLine = kAlongRow ? line == m_goalRow : line == m_goalColumn;
    const int32_t goalPlace = kAlongRow ? m_goalColumn : m_goalRow;
    // The lines on both sides exist because a free cell lies inside the blocked ring. An absent
    // goal has line -1, which matches no row or column, so the scan gets -1 as its goal.
    const Line scan{lineOf(free, line), lineOf(free, line - 1), lineOf(free, line + 1),
                    marks != nullptr ? lineOf(*marks, line) : nullptr, goalOnLine ? goalPlace : -1};
    return Scan<kDirection>(scan, kAlongRow ? column : row);
}

// Cell by cell the ray would, from its first cell on: stop without a jump point at a handed-out
// cell; stop on the cell if it is the goal's or has a forced neighbour (a blocked side cell
// with a free cell one step ahead of it); stop without one if the next cell is blocked. A word
// holds those tests for 64 cells: the first cell where any holds ends the ray, and the tests
// are read there in that order. The line's ring of blocked cells ends every scan inside it.
template <int kDirection> int JumpPointsFinder::Scan(const Line& line, int32_t from) {
    int32_t word = from / 64;
    // The cells from `from` on, in the ray's direction.
    uint64_t fromBit =
        kDirection > 0 ? ~uint64_t{0} << (from % 64) : ~uint64_t{0} >> (63 - from % 64);
    // The mask applies to the first word only. From cell 70 it keeps bits 6 to 63 of word 1 going
    // up, and bits 6 to 0 going down; the words after that count in full.
    for (;; word += kDirection, fromBit = ~uint64_t{0}) {
        // Bit i of the result: the cell one step further than cell i.
        const auto next = [word](const uint64_t* bits) {
            // The bit shifted in at the word's end comes from the neighbouring word: going up, bit
            // 63 receives bit 0 of the next one. That word is read even if the ray stops in the
            // current one, so a line needs a readable word beyond either end.
            return kDirection > 0 ? bits[word] >> 1 | bits[word + 1] << 63
                                  : bits[word] << 1 | bits[word - 1] >> 63;
        };
        const uint64_t forced = (~line.sideA[word] & next(line.sideA)) |
                                (~line.sideB[word] & next(line.sideB)) | GoalBit(line.goal, word);
        const uint64_t marks = line.marks != nullptr ? line.marks[word] : 0;
        const uint64_t stops = (marks | forced | ~next(line.free)) & fromBit;
        if (stops != 0) {
            // The stop nearest to the start counts: the lowest bit when going up, the highest when
            // going down.
            const int bit = kDirection > 0 ? std::countr_zero(stops) : 63 - std::countl_zero(stops);
            const uint64_t first = uint64_t{1} << bit;
            // A mark wins over a goal or forced neighbour on the same cell. A stop that is neither
            // means that the next cell is blocked, a dead end.
            if ((marks & first) != 0 || (forced & first) == 0) {
                return 0;
            }
            // The first cell counts as step 1: from 70, a stop at cell 73 going up gives (73 - 70)
            // + 1 = 4, and a stop at 67 going down gives 4 as well.
            return (word * 64 + bit - from) * kDirection + 1;
        }
    }
}

// Asks the grid point by point and uses neither the bit lines nor the marks, so handed-out points
// do not affect the answer. The step is in map units, not signs.
bool JumpPointsFinder::ReachedJumpPoint(GeometryLib::Point cell,
                                        const GeometryLib::Point& step) const {
    return !m_grid.IsUnoccupied(cell) && m_grid.IsNeighbourReachable(step, cell);
}

} // namespace Zaro
