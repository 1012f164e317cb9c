/*
 * Collects the pieces of a third-phase floor in lists and turns them into map records in one pass
 * at the end. The placing methods only store a description and, where something must refer to the
 * piece later, hand out a number from one of two counters, one for traps and one for elements.
 * Build starts from the plan's own builder, adds the records list by list, then adds the events
 * that set traps going. Those numbers are the only link between a lever, tune or event and what it
 * acts on, so the numbers a method reserves and the ones Build writes must agree.
 */
#include "content/floors/PhaseThreeKit.h"

#include "content/floors/ElementRecord.h"
#include "content/floors/FloorKit.h"
#include "content/floors/FloorRecords.h"
#include "core/level/elements/CombinedElement.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/elements/FreeMapElement.h"
#include "core/level/elements/MusicalNoteControllerElement.h"
#include "core/level/elements/ScriptedSteerableElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/events/ActionData.h"
#include "core/level/events/MapEventData.h"
#include "core/level/traps/IntervalTrapElement.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Zaro {

namespace {

constexpr uint32_t kPhase = 3;
// Sent with a list of trap numbers, both by the floor's start event and by the steps on approach
// cells.
constexpr uint32_t kEnableTrapsAction = 31;
constexpr uint32_t kToggleTrapsEnableAction = 49;
// Event numbers clear of the plan's own: its start event is 1, its signs' from 2.
constexpr uint32_t kFirstEvent = 100;
// The steps of a scripted unit's script.
constexpr uint32_t kWaitForArrivalStep = 35;
constexpr uint32_t kSetGenericStateStep = 38;
constexpr uint32_t kWaitForeverStep = 41;
// The vortex's pull in map units a second, at its centre and at the edge of its reach: slower
// than a player walks, so one who walks away while it spins gets away.
constexpr float kVortexCentrePull = 160.0f;
constexpr float kVortexEdgePull = 80.0f;
// Map units: the robot's treads and body.
constexpr float kRobotRadius = 24.0f;
// Long enough that an open trap door never closes by itself on a floor.
constexpr float kStaysOpen = 100000.0f;

} // namespace

PhaseThreeFloor::PhaseThreeFloor(std::string name, uint32_t columns, uint32_t rows)
    : m_plan(std::move(name), columns, rows, kPhase) {}

// Records one trap over all the given cells and returns its number. `start` leaves its mark in two
// places: WithFloor puts the number in the start event's list, Never sets the flag that Build
// writes as initiallyOn. WhenApproached does neither, so the caller must keep the number and put
// it in an approach.
uint32_t PhaseThreeFloor::AddTrap(uint32_t kind, std::vector<Spot> cells, TrapTiming timing,
                                  TrapStart start, float radius) {
    const uint32_t number = m_nextTrap++;
    m_traps.push_back({kind, std::move(cells), number, timing, start == TrapStart::Never, radius});
    if (start == TrapStart::WithFloor) {
        m_startingTraps.push_back(number);
    }
    return number;
}

// Lists the cells whose centres lie within `radius` of the vortex's cell, that cell first. With a
// radius of one and a half tiles the span is 1 and a diagonal neighbour is about 1.41 tiles off,
// so all eight neighbours count; with a radius of exactly one tile only the four straight ones do.
PhaseThreeFloor& PhaseThreeFloor::Vortex(Spot cell, TrapTiming timing, float radius) {
    // The game replaces the cells with those the pull reaches; the record names them too, so
    // whoever reads the floor without the game sees where the vortex acts.
    std::vector<Spot> reach{cell};
    const float tile = static_cast<float>(FloorPlan::kTile);
    // Rounding down loses no cell: one lying span + 1 tiles off along either axis is already
    // beyond the radius.
    const int span = static_cast<int>(radius / tile);
    for (int dy = -span; dy <= span; ++dy) {
        for (int dx = -span; dx <= span; ++dx) {
            const float distance = tile * std::sqrt(static_cast<float>(dx * dx + dy * dy));
            // Worked out in signed numbers, as a step left of column 0 would wrap round to a huge
            // unsigned column and pass for a cell far to the right.
            const int column = static_cast<int>(cell.column) + dx;
            const int row = static_cast<int>(cell.row) + dy;
            // The centre is skipped because it already leads the list, and the outermost ring of
            // the map is left out on all four sides.
            if ((dx != 0 || dy != 0) && distance <= radius && column > 0 && row > 0 &&
                column < static_cast<int>(m_plan.Columns()) - 1 &&
                row < static_cast<int>(m_plan.Rows()) - 1) {
                reach.push_back({static_cast<uint32_t>(column), static_cast<uint32_t>(row)});
            }
        }
    }
    AddTrap(ElementKind::Vortex, std::move(reach), timing, TrapStart::WithFloor, radius);
    return *this;
}

// All the cells belong to one trap with one number, so they turn red and green together.
PhaseThreeFloor& PhaseThreeFloor::RedGreenLight(const std::vector<Spot>& cells, TrapTiming timing) {
    AddTrap(ElementKind::RedGreenLight, cells, timing, TrapStart::WithFloor);
    return *this;
}

PhaseThreeFloor& PhaseThreeFloor::RedLight(const std::vector<Spot>& cells) {
    // A light never set going rests red.
    AddTrap(ElementKind::RedGreenLight, cells, {}, TrapStart::Never);
    return *this;
}

// Each cell becomes a trap door of its own, but all their numbers go into one approach, so a step
// on an approach cell wakes the whole group.
PhaseThreeFloor& PhaseThreeFloor::TrapDoorsWhenApproached(const std::vector<Spot>& cells,
                                                          const std::vector<Spot>& approach,
                                                          TrapTiming timing) {
    Approach waking{approach, {}};
    for (Spot cell : cells) {
        waking.traps.push_back(
            AddTrap(ElementKind::TrapDoor, {cell}, timing, TrapStart::WhenApproached));
    }
    m_approaches.push_back(std::move(waking));
    return *this;
}

// Makes one trap per cell and returns the numbers in the order of `cells`, ready to be passed to
// LeverToggling.
std::vector<uint32_t> PhaseThreeFloor::OpenTrapDoors(const std::vector<Spot>& cells) {
    std::vector<uint32_t> numbers;
    for (Spot cell : cells) {
        // Open a hundredth of a second into the floor, and again as soon as a lever sets
        // them going after closing them.
        numbers.push_back(AddTrap(ElementKind::TrapDoor, {cell}, {0.0f, kStaysOpen, 0.02f},
                                  TrapStart::WithFloor));
    }
    return numbers;
}

// Only the numbers are kept, so the trap doors must already have been added to this floor. The
// lever's own number comes from the element counter, which is separate from the traps': a lever
// and a trap may both be 200.
PhaseThreeFloor& PhaseThreeFloor::LeverToggling(Spot lever, std::vector<uint32_t> trapDoors) {
    m_levers.push_back({lever, m_nextElement++, std::move(trapDoors)});
    return *this;
}

// Checks every tune before storing anything, so a call that throws leaves the floor and its
// numbering as they were.
PhaseThreeFloor& PhaseThreeFloor::NotePuzzle(Spot controller, const std::vector<Spot>& notes,
                                             const std::vector<std::vector<uint32_t>>& sequences,
                                             float interval, Spot doorFoot) {
    // The game refuses a puzzle whose tune names no note, when the puzzle starts.
    for (const std::vector<uint32_t>& sequence : sequences) {
        if (sequence.empty() || std::any_of(sequence.begin(), sequence.end(), [&](uint32_t index) {
                return index >= notes.size();
            })) {
            throw std::invalid_argument("a tune plays one or more of the puzzle's notes");
        }
    }
    // Keeps the counter's value before it moves on. With four notes and the counter at 200, the
    // notes get 200 to 203, the controller 204 and the door 205, and the next element starts at
    // 206.
    m_puzzles.push_back({controller, notes, sequences, interval, doorFoot, m_nextElement});
    // The notes, then the controller, then the door.
    m_nextElement += static_cast<uint32_t>(notes.size()) + 2;
    return *this;
}

PhaseThreeFloor& PhaseThreeFloor::Machine(Spot low) {
    m_machines.push_back(low);
    return *this;
}

PhaseThreeFloor& PhaseThreeFloor::BlockingProp(Spot cell, uint32_t kind) {
    m_props.emplace_back(cell, kind);
    return *this;
}

PhaseThreeFloor& PhaseThreeFloor::Robot(Spot cell, uint32_t waiting,
                                        const std::vector<Spot>& cheerCells, uint32_t cheering) {
    m_robots.push_back({cell, m_nextElement++, waiting, cheerCells, cheering});
    return *this;
}

// Reads the lists without using them up, which is why trap numbers and cells are copied into the
// records rather than moved.
MapBuilder PhaseThreeFloor::Build() const {
    MapBuilder builder = m_plan.Build();
    for (Spot low : m_machines) {
        auto machine = Element<FreeMapElement>(ElementKind::FactoryMachine);
        machine->position = CornerOf(low);
        builder.AddMapElement(AsElement(std::move(machine)));
    }
    for (const auto& [cell, kind] : m_props) {
        auto prop = Element<BlockingPropElement>(kind);
        prop->position = CornerOf(cell);
        prop->width = FloorPlan::kTile;
        prop->height = FloorPlan::kTile;
        builder.AddMapElement(AsElement(std::move(prop)));
    }
    for (const RobotOnFloor& robot : m_robots) {
        auto record = Element<ScriptedSteerableElement>(ElementKind::ScriptedPart);
        // Placed by its centre, since its size is a radius, whereas the machine and the props are
        // placed by their corner.
        record->position = CentreOf(robot.cell);
        record->elementNumber = robot.number;
        record->SetRadius(kRobotRadius);
        // The order of the script is the robot's behaviour: waiting face, wait for an arrival on a
        // cheer cell, cheering face, then a wait without end. A cheering step put before the
        // arrival step would replace the waiting face at once.
        record->scriptActions.push_back(
            std::make_unique<NumberActionData>(kSetGenericStateStep, robot.waiting));
        std::vector<GeometryLib::Point> cells;
        for (Spot cheer : robot.cheerCells) {
            cells.push_back(CellOf(cheer));
        }
        record->scriptActions.push_back(
            std::make_unique<PositionsActionData<GeometryLib::Point>>(kWaitForArrivalStep, cells));
        record->scriptActions.push_back(
            std::make_unique<NumberActionData>(kSetGenericStateStep, robot.cheering));
        record->scriptActions.push_back(std::make_unique<ActionData>(kWaitForeverStep));
        builder.AddMapElement(AsElement(std::move(record)));
    }
    for (const PlacedTrap& placed : m_traps) {
        // Held as the base type so that the fields shared by both kinds of record are filled in
        // once, below the branch.
        std::unique_ptr<IntervalTrapElement> trap;
        if (placed.kind == ElementKind::Vortex) {
            auto vortex = Element<RadialTrapElement>(placed.kind);
            vortex->radius = placed.radius;
            vortex->centerPull = kVortexCentrePull;
            vortex->edgePull = kVortexEdgePull;
            trap = std::move(vortex);
        } else {
            trap = Element<IntervalTrapElement>(placed.kind);
        }
        trap->trapNumber = placed.number;
        // A trap needs at least one cell, as the first gives its grid position. For a vortex that
        // is its centre, which is why Vortex puts it at the head of the list.
        const Spot first = placed.cells.front();
        trap->gridPosition = CellOf(first);
        trap->coveredGrids = CellsOf(placed.cells);
        // Set only for traps that no event starts, such as the light that stays red.
        trap->initiallyOn = placed.alwaysOn ? 1 : 0;
        trap->startOffset = placed.timing.offset;
        trap->activeDuration = placed.timing.open;
        trap->transitionDuration = placed.timing.closed;
        builder.AddTrap(std::move(trap));
    }
    for (const Lever& lever : m_levers) {
        auto record = Element<SwitchElement>(ElementKind::Lever);
        record->position = CornerOf(lever.cell);
        record->elementNumber = lever.number;
        // Both lists carry the same toggle because a lever swings between on and off: with the
        // action in one list alone, only every second pull would act on the trap doors.
        record->onActions.push_back(
            std::make_unique<NumbersActionData>(kToggleTrapsEnableAction, lever.traps));
        record->offActions.push_back(
            std::make_unique<NumbersActionData>(kToggleTrapsEnableAction, lever.traps));
        builder.AddMapElement(AsElement(std::move(record)));
    }
    for (const Puzzle& puzzle : m_puzzles) {
        const auto notes = static_cast<uint32_t>(puzzle.notes.size());
        for (uint32_t i = 0; i < notes; ++i) {
            auto note = Element<MusicalNoteElement>(ElementKind::MusicalNoteFirst);
            note->gridPosition = Cell(puzzle.notes[i].column, puzzle.notes[i].row);
            note->elementNumber = puzzle.firstNumber + i;
            // A rising scale, two semitones a step.
            note->pitch = static_cast<uint8_t>((2 * i) % 25);
            builder.AddMapElement(AsElement(std::move(note)));
        }
        // Must match the count NotePuzzle reserved: the notes take the first numbers, the
        // controller the next, the door the one after.
        const uint32_t doorNumber = puzzle.firstNumber + notes + 1;
        auto controller = Element<MusicalNoteControllerElement>(ElementKind::MusicalNoteController);
        controller->gridPosition = CellOf(puzzle.controller);
        controller->elementNumber = puzzle.firstNumber + notes;
        controller->pitch = 12;
        controller->noteInterval = puzzle.interval;
        for (const std::vector<uint32_t>& sequence : puzzle.sequences) {
            std::vector<uint32_t> numbers;
            for (uint32_t index : sequence) {
                // Turns a place in the puzzle's list into an element number: with the first note
                // at 200, the tune 0, 2, 1 becomes 200, 202, 201.
                numbers.push_back(puzzle.firstNumber + index);
            }
            controller->sequences.push_back(std::move(numbers));
        }
        controller->finishActions.push_back(
            std::make_unique<NumberActionData>(kOpenDoorAction, doorNumber));
        builder.AddMapElement(AsElement(std::move(controller)));
        // The door carries the number the controller's finish action names; that match is what
        // lets the puzzle open it.
        AddSideDoor(builder, CornerOf(puzzle.doorFoot), doorNumber, FloorPlan::kTile);
    }

    uint32_t event = kFirstEvent;
    // A floor with only resting lights or approached trap doors gets no start event, and its first
    // approach cell then takes event 100.
    if (!m_startingTraps.empty()) {
        auto start = AtStart(event++);
        // One event starts all these traps, so their offsets count from the same moment and keep
        // them in step with each other.
        start->actions.push_back(
            std::make_unique<NumbersActionData>(kEnableTrapsAction, m_startingTraps));
        builder.AddMapEvent(std::move(start));
    }
    for (const Approach& approach : m_approaches) {
        // Each approach cell gets its own event naming all the group's traps: after a start event
        // at 100, two cells take 101 and 102.
        for (Spot cell : approach.cells) {
            auto step = OnceAt(event++, CellOf(cell));
            step->actions.push_back(
                std::make_unique<NumbersActionData>(kEnableTrapsAction, approach.traps));
            builder.AddMapEvent(std::move(step));
        }
    }
    return builder;
}

} // namespace Zaro
