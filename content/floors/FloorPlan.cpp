/*
 * Gathers a floor's layout through chained calls, then turns it into MapBuilder records. The
 * placing methods only mark the wall grid or append to the plan's lists, and Build, which is
 * const, reads them at the end, so one plan can be built more than once. The order of calls
 * matters in two ways: trap and element numbers are handed out as pieces are placed, and
 * RandomHoles judges its cells against the spawn, exit, walls, holes and signs set so far.
 * MerryGoRound, TrapDoorsInTurn and FloatingPlatform are put together from the simpler pieces.
 */
#include "content/floors/FloorPlan.h"

#include "content/floors/ElementRecord.h"
#include "content/floors/FloorKit.h"
#include "content/floors/FloorRecords.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/events/ActionData.h"
#include "core/level/events/MapEventData.h"
#include "core/level/traps/IntervalTrapElement.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace Zaro {

GeometryLib::Point CellOf(Spot cell) {
    return Cell(cell.column, cell.row);
}

// Column 3, row 2 gives (192, 128). Cell narrows the product to 16 bits, so a column or row past
// 511 no longer fits: 512 * 64 is 32768.
GeometryLib::Point CornerOf(Spot cell) {
    return CellCorner(cell.column, cell.row, FloorPlan::kTile);
}

// Half a tile is added to the corner, so column 3, row 2 gives (224, 160).
GeometryLib::Point CentreOf(Spot cell) {
    return CellCentre(cell.column, cell.row, FloorPlan::kTile);
}

PointSet CellsOf(const std::vector<Spot>& cells) {
    PointSet points;
    for (Spot cell : cells) {
        points.insert(CellOf(cell));
    }
    return points;
}

namespace {

// The floor and wall art of each phase of the story.
struct PhaseArt {
    uint32_t floor;
    uint32_t wall;
};

// Phase 1 and each number without a case of its own take the default art.
PhaseArt ArtOf(uint32_t phase) {
    switch (phase) {
    case 2:
        return {3, 23};
    case 3:
        return {5, 31};
    case 4:
        return {6, 39};
    default:
        return {ElementKind::Floor, ElementKind::WallSingle};
    }
}

uint32_t ConveyorKind(Push push) {
    switch (push) {
    case Push::Right:
        return ElementKind::ConveyorRight;
    case Push::Down:
        return ElementKind::ConveyorDown;
    case Push::Left:
        return ElementKind::ConveyorLeft;
    default:
        return ElementKind::ConveyorUp;
    }
}

} // namespace

// The cells come out in walking order, which matters to FloatingPlatform, where the order of the
// list is the platform's path. From (5, 2) to (3, 2) the list is columns 5, 4, 3; when both ends
// are the same cell it holds that cell once.
std::vector<Spot> Line(Spot first, Spot last) {
    // The walk below ends only when it lands exactly on `last`, and a slanted pair of ends could
    // make it step past.
    if (first.column != last.column && first.row != last.row) {
        throw std::invalid_argument("a line runs along a row or a column");
    }
    std::vector<Spot> cells;
    const int dc = last.column > first.column ? 1 : (last.column < first.column ? -1 : 0);
    const int dr = last.row > first.row ? 1 : (last.row < first.row ? -1 : 0);
    Spot at = first;
    cells.push_back(at);
    while (at.column != last.column || at.row != last.row) {
        // The step may be -1, so the sum is made in signed numbers and then turned back.
        at.column = static_cast<uint32_t>(static_cast<int>(at.column) + dc);
        at.row = static_cast<uint32_t>(static_cast<int>(at.row) + dr);
        cells.push_back(at);
    }
    return cells;
}

// Cells run row by row from the low corner, left to right within a row. Zero columns or rows give
// an empty list.
std::vector<Spot> Block(Spot low, uint32_t columns, uint32_t rows) {
    std::vector<Spot> cells;
    for (uint32_t row = low.row; row < low.row + rows; ++row) {
        for (uint32_t column = low.column; column < low.column + columns; ++column) {
            cells.push_back({column, row});
        }
    }
    return cells;
}

// The grid holds one byte per cell, row after row from the bottom, with cell (column, row) at row
// * columns + column. The outer ring starts as wall, so both sizes must be at least 1: the top row
// and right column are found by subtracting one.
FloorPlan::FloorPlan(std::string name, uint32_t columns, uint32_t rows, uint32_t phase)
    : m_name(std::move(name)), m_columns(columns), m_rows(rows), m_phase(phase),
      m_walls(static_cast<std::size_t>(columns) * rows, 0) {
    for (uint32_t column = 0; column < columns; ++column) {
        m_walls[column] = 1;
        m_walls[(rows - 1) * columns + column] = 1;
    }
    for (uint32_t row = 0; row < rows; ++row) {
        m_walls[row * columns] = 1;
        m_walls[row * columns + columns - 1] = 1;
    }
}

// Throws std::out_of_range when the index falls beyond the grid, so HasWayToExit checks column and
// row before it asks.
bool FloorPlan::IsWall(Spot cell) const {
    return m_walls.at(cell.row * m_columns + cell.column) != 0;
}

bool FloorPlan::IsHole(Spot cell) const {
    return std::any_of(m_holes.begin(), m_holes.end(), [cell](Spot hole) {
        return hole.column == cell.column && hole.row == cell.row;
    });
}

// A breadth-first search from the spawn over the four neighbouring cells. Only walls and holes
// stop it; trap doors, spikes and the side doors of levers count as passable. The spawn must lie
// inside the grid, since its index is used unchecked, and a spawn that is also the exit succeeds
// at once.
bool FloorPlan::HasWayToExit() const {
    std::vector<uint8_t> seen(m_walls.size(), 0);
    std::deque<Spot> open{m_spawn};
    seen[m_spawn.row * m_columns + m_spawn.column] = 1;
    while (!open.empty()) {
        const Spot at = open.front();
        open.pop_front();
        if (at.column == m_exit.column && at.row == m_exit.row) {
            return true;
        }
        // At column or row 0 the subtraction wraps to the largest uint32_t, which the range test
        // below turns away.
        const Spot next[] = {{at.column + 1, at.row},
                             {at.column - 1, at.row},
                             {at.column, at.row + 1},
                             {at.column, at.row - 1}};
        for (Spot step : next) {
            const std::size_t index = step.row * m_columns + step.column;
            // The order of the tests matters: `index` means something only once column and row are
            // known to be in range, and both `seen` and IsWall rely on it.
            if (step.column < m_columns && step.row < m_rows && seen[index] == 0 && !IsWall(step) &&
                !IsHole(step)) {
                // Marked when queued, not when taken out, so a cell reached from two sides enters
                // the queue once.
                seen[index] = 1;
                open.push_back(step);
            }
        }
    }
    return false;
}

// Draws interior cells and keeps a hole only if the exit can still be reached. Spawn, Exit, Walls,
// Holes and Sign should be called first, because a piece placed later is not considered here. The
// room needs at least three columns and three rows, since `next` takes a remainder by the interior
// size.
FloorPlan& FloorPlan::RandomHoles(uint32_t seed, uint32_t count) {
    // A small generator of our own, so a floor is the same on every platform.
    uint32_t state = seed * 2654435761u + 1u;
    // Unsigned arithmetic wraps the state at 32 bits. The low eight bits are dropped because the
    // low bits of this type of generator repeat after short periods.
    const auto next = [&state](uint32_t below) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % below;
    };
    // The limit on tries keeps a crowded room from looping without end, so fewer than `count`
    // holes may be placed. It shrinks as holes are kept: with 3 wanted it is 200, after the first
    // hole 150, and 100 while the last is sought.
    for (uint32_t tries = 0; count > 0 && tries < 50 * (count + 1); ++tries) {
        // Braces evaluate left to right, so the column is drawn before the row on each compiler.
        // Swapping the draws, or adding one, would change the floor that a seed gives.
        const Spot cell{1 + next(m_columns - 2), 1 + next(m_rows - 2)};
        const bool reserved =
            (cell.column == m_spawn.column && cell.row == m_spawn.row) ||
            (cell.column == m_exit.column && cell.row == m_exit.row) ||
            std::any_of(m_signs.begin(), m_signs.end(), [cell](const SignText& sign) {
                return sign.cell.column == cell.column && sign.cell.row == cell.row;
            });
        if (reserved || IsWall(cell) || IsHole(cell)) {
            continue;
        }
        // The hole goes in on trial because HasWayToExit reads m_holes; if it cuts off the exit it
        // is taken out again.
        m_holes.push_back(cell);
        if (HasWayToExit()) {
            --count;
        } else {
            m_holes.pop_back();
        }
    }
    return *this;
}

FloorPlan& FloorPlan::Spawn(Spot cell) {
    m_spawn = cell;
    return *this;
}

FloorPlan& FloorPlan::Exit(Spot cell) {
    m_exit = cell;
    return *this;
}

FloorPlan& FloorPlan::Walls(const std::vector<Spot>& cells) {
    for (Spot cell : cells) {
        m_walls.at(cell.row * m_columns + cell.column) = 1;
    }
    return *this;
}

// Cells are appended as given: one listed twice is stored twice, and Build then writes two hole
// elements for it.
FloorPlan& FloorPlan::Holes(const std::vector<Spot>& cells) {
    m_holes.insert(m_holes.end(), cells.begin(), cells.end());
    return *this;
}

// Takes one trap number per cell, in list order. Build uses the same number on the trap's record
// and in the action that starts it.
void FloorPlan::PlaceTraps(uint32_t kind, const std::vector<Spot>& cells, float startOffset,
                           float activeDuration, float transitionDuration) {
    for (Spot cell : cells) {
        m_traps.push_back(
            {kind, cell, NextTrapNumber(), startOffset, activeDuration, transitionDuration});
    }
}

FloorPlan& FloorPlan::TrapDoors(const std::vector<Spot>& cells, TrapTiming timing) {
    PlaceTraps(ElementKind::TrapDoor, cells, timing.offset, timing.open, timing.closed);
    return *this;
}

FloorPlan& FloorPlan::TrapDoorsInTurn(const std::vector<std::vector<Spot>>& groups,
                                      TrapTiming timing) {
    // Every group runs the whole round as one cycle: open once, closed for the others' turns.
    const float turn = timing.open + timing.closed;
    const float round = turn * static_cast<float>(groups.size());
    // Group i's clock starts `turn` after group i - 1's, so it opens `turn` after it; until
    // its clock starts a group's doors rest closed.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // With three groups and the default timing, `turn` is 2.6 and `round` is 7.8: the offsets
        // are 0, 2.6 and 5.2, and each group is open for 1 second and closed for 6.8. All cycles
        // last one `round`, which keeps the groups in step.
        PlaceTraps(ElementKind::TrapDoor, groups[i], timing.offset + turn * static_cast<float>(i),
                   timing.open, round - timing.open);
    }
    return *this;
}

FloorPlan& FloorPlan::FloatingPlatform(const std::vector<Spot>& cells, float step) {
    // Each cell is closed for one step of the round; its clock starts half a step into its
    // turn, so the closed halves at either end of its cycle meet round the platform's visit.
    const float round = step * static_cast<float>(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // With four cells and a step of 0.5 the round is 2 seconds, each door open for 1.5 and
        // closed for 0.5. The first clock starts at 0.25, so that cell opens at 0.5; the second
        // starts at 0.75 and opens at 1.0, just as the platform moves on.
        PlaceTraps(ElementKind::TrapDoor, {cells[i]}, step * (static_cast<float>(i) + 0.5f),
                   round - step, step);
    }
    return *this;
}

// `low` needs a column and row of at least 1, as the ring lies one cell outside the block; at
// least 2 keeps it off the outer wall.
FloorPlan& FloorPlan::MerryGoRound(Spot low, uint32_t columns, uint32_t rows) {
    Walls(Block(low, columns, rows));
    const uint32_t left = low.column - 1;
    const uint32_t right = low.column + columns;
    const uint32_t bottom = low.row - 1;
    const uint32_t top = low.row + rows;
    // Clockwise with y up: right along the top, down the right side, left along the bottom
    // and up the left side.
    Conveyors(Line({left, top}, {right - 1, top}), Push::Right);
    Conveyors(Line({right, top}, {right, bottom + 1}), Push::Down);
    Conveyors(Line({right, bottom}, {left + 1, bottom}), Push::Left);
    Conveyors(Line({left, bottom}, {left, top - 1}), Push::Up);
    return *this;
}

FloorPlan& FloorPlan::Spikes(const std::vector<Spot>& cells, float delay, float up, float rest) {
    // A set-off trap's start offset is its delay.
    PlaceTraps(ElementKind::Spikes, cells, delay, up, rest);
    return *this;
}

FloorPlan& FloorPlan::Conveyors(const std::vector<Spot>& cells, Push push) {
    for (Spot cell : cells) {
        m_conveyors.emplace_back(cell, push);
    }
    return *this;
}

FloorPlan& FloorPlan::LeverAndDoor(Spot lever, Spot doorFoot) {
    // Taken in a statement of its own, so the lever has the lower number; on a fresh plan the
    // lever is 2 and the door 3.
    const uint32_t leverNumber = NextElementNumber();
    m_levers.push_back({lever, doorFoot, leverNumber, NextElementNumber()});
    return *this;
}

FloorPlan& FloorPlan::Coin(Spot cell, uint32_t value) {
    m_coins.push_back({cell, value, NextElementNumber()});
    return *this;
}

FloorPlan& FloorPlan::Checkpoint(Spot cell) {
    m_checkpoints.emplace_back(cell, NextElementNumber());
    return *this;
}

FloorPlan& FloorPlan::Sign(Spot cell, std::string text, std::string speaker) {
    m_signs.push_back({cell, std::move(text), std::move(speaker)});
    return *this;
}

// Writes the grid first, then the elements, traps and events, each list in the order its pieces
// were placed.
MapBuilder FloorPlan::Build() const {
    MapBuilder builder;
    builder.SetName(m_name).SetSpawnPoint(CentreOf(m_spawn));
    // SetGrid clears all tile bytes, so it has to come before the cells are blocked.
    builder.SetGrid(MapProperties(m_columns * kTile, m_rows * kTile, kTile));
    const PhaseArt art = ArtOf(m_phase);
    for (uint32_t row = 0; row < m_rows; ++row) {
        for (uint32_t column = 0; column < m_columns; ++column) {
            const bool wall = IsWall({column, row});
            if (wall) {
                // Blocking comes before the hole test, so a wall cell that is also listed as a
                // hole stays blocked but gets no wall picture.
                builder.Block(column, row);
            }
            // A hole's own picture is the floor there.
            if (IsHole({column, row})) {
                continue;
            }
            auto sprite = Element<WholeTileMapElement>(wall ? art.wall : art.floor);
            sprite->gridPosition = Cell(column, row);
            builder.AddMapElement(AsElement(std::move(sprite)));
        }
    }
    // Works from the tile bytes as they stand, so it must follow the loop that blocks the walls.
    builder.ComputeFreeRectangles();
    builder.AddZOrder(ZOrder(0, "floor", 0, 1));
    builder.AddCameraRegion(GeometryLib::Rect(m_columns * kTile, m_rows * kTile,
                                              GeometryLib::Point(0, m_rows * kTile)));

    auto exit = Element<ElevatorPadElement>(ElementKind::ExitPad);
    exit->gridPosition = CellOf(m_exit);
    exit->elementNumber = 1;
    exit->enabled = 1;
    builder.AddMapElement(AsElement(std::move(exit)));

    for (Spot cell : m_holes) {
        auto hole = Element<WholeTileMapElement>(ElementKind::Hole);
        hole->gridPosition = CellOf(cell);
        builder.AddMapElement(AsElement(std::move(hole)));
    }
    for (const auto& [cell, push] : m_conveyors) {
        auto conveyor = Element<WholeTileMapElement>(ConveyorKind(push));
        conveyor->gridPosition = CellOf(cell);
        builder.AddMapElement(AsElement(std::move(conveyor)));
    }
    for (const auto& [cell, number] : m_checkpoints) {
        auto checkpoint = Element<TileNumberedMapElement>(ElementKind::Checkpoint);
        checkpoint->gridPosition = CellOf(cell);
        checkpoint->elementNumber = number;
        builder.AddMapElement(AsElement(std::move(checkpoint)));
    }
    for (const LeverDoor& lever : m_levers) {
        AddLeverAndDoor(builder, CornerOf(lever.lever), lever.leverNumber, CornerOf(lever.doorFoot),
                        lever.doorNumber, kTile);
    }
    for (const Pickup& coin : m_coins) {
        AddCoin(builder, CentreOf(coin.cell), coin.number, coin.value);
    }

    // Every trap is set going as the floor starts; until its offset has passed it rests closed,
    // as it is drawn.
    auto start = AtStart(1);
    for (const PlacedTrap& placed : m_traps) {
        // Spikes read the delayed trap's record, whose hold time they do not use.
        std::unique_ptr<IntervalTrapElement> trap = placed.kind == ElementKind::Spikes
                                                        ? Element<DelayedTrapElement>(placed.kind)
                                                        : Element<IntervalTrapElement>(placed.kind);
        trap->trapNumber = placed.number;
        trap->gridPosition = CellOf(placed.cell);
        // The trap covers just its own cell.
        trap->coveredGrids = {CellOf(placed.cell)};
        trap->startOffset = placed.startOffset;
        trap->activeDuration = placed.activeDuration;
        trap->transitionDuration = placed.transitionDuration;
        builder.AddTrap(std::move(trap));
        // Uses `placed.number` because `trap` has already been moved into the builder.
        start->actions.push_back(
            std::make_unique<NumberActionData>(kEnableTrapAction, placed.number));
    }
    // A floor without traps gets no start event; its event number 1 then stays unused.
    if (!m_traps.empty()) {
        builder.AddMapEvent(std::move(start));
    }

    uint32_t dialog = 1;
    for (const SignText& sign : m_signs) {
        builder.AddDialog(DialogEntry(sign.text, sign.speaker, dialog, CentreOf(sign.cell)));
        // Event 1 belongs to the traps' start, so dialog 1 is played by event 2, dialog 2 by event
        // 3, and so on.
        auto event = OnceAt(dialog + 1, CellOf(sign.cell));
        event->actions.push_back(std::make_unique<NumberActionData>(kPlayDialogAction, dialog));
        builder.AddMapEvent(std::move(event));
        ++dialog;
    }
    return builder;
}

} // namespace Zaro
