#include "content/floors/ShippedFloors.h"

#include "content/floors/ElementRecord.h"
#include "content/floors/FloorKit.h"
#include "content/floors/FloorRecords.h"
#include "core/level/elements/AscendoModeElement.h"
#include "core/level/elements/CoinElement.h"
#include "core/level/elements/CombinedElement.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/elements/RaceModeElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/events/ActionData.h"
#include "core/level/events/MapEventData.h"
#include "core/level/traps/GroupedTrapElement.h"
#include "core/level/traps/IntervalTrapElement.h"

namespace Zaro {

namespace {

constexpr uint32_t kTile = 64;

GeometryLib::Point Pixel(uint32_t column, uint32_t row) {
    return CellCorner(column, row, kTile);
}

// A room of `columns` x `rows` tiles walled on every side, with the given inner wall cells,
// a floor sprite on every free cell and a wall sprite on every wall, the spawn at the centre
// of a cell and the exit pad on another.
struct Room {
    uint32_t columns;
    uint32_t rows;
    std::vector<GeometryLib::Point> innerWalls;
    GeometryLib::Point spawn;
    GeometryLib::Point exit;
};

MapBuilder BuildRoom(const std::string& name, const Room& room) {
    MapBuilder builder;
    builder.SetName(name).SetSpawnPoint(CellCentre(room.spawn.x, room.spawn.y, kTile));
    builder.SetGrid(MapProperties(room.columns * kTile, room.rows * kTile, kTile));
    std::vector<uint8_t> walls(room.columns * room.rows, 0);
    auto wall = [&](uint32_t column, uint32_t row) { walls[row * room.columns + column] = 1; };
    for (uint32_t column = 0; column < room.columns; ++column) {
        wall(column, 0);
        wall(column, room.rows - 1);
    }
    for (uint32_t row = 0; row < room.rows; ++row) {
        wall(0, row);
        wall(room.columns - 1, row);
    }
    for (const GeometryLib::Point& cell : room.innerWalls) {
        wall(static_cast<uint32_t>(cell.x), static_cast<uint32_t>(cell.y));
    }
    for (uint32_t row = 0; row < room.rows; ++row) {
        for (uint32_t column = 0; column < room.columns; ++column) {
            const bool blocked = walls[row * room.columns + column] != 0;
            if (blocked) {
                builder.Block(column, row);
            }
            auto sprite = Element<WholeTileMapElement>(blocked ? ElementKind::WallSingle
                                                               : ElementKind::Floor);
            sprite->gridPosition = Cell(column, row);
            builder.AddMapElement(AsElement(std::move(sprite)));
        }
    }
    builder.ComputeFreeRectangles();
    builder.AddZOrder(ZOrder(0, "floor", 0, 1));
    builder.AddCameraRegion(GeometryLib::Rect(room.columns * kTile, room.rows * kTile,
                                              GeometryLib::Point(0, room.rows * kTile)));
    auto exit = Element<ElevatorPadElement>(ElementKind::ExitPad);
    exit->gridPosition = room.exit;
    exit->elementNumber = 1;
    exit->enabled = 1;
    builder.AddMapElement(AsElement(std::move(exit)));
    return builder;
}

// A trap that cycles on its cells: `offset` seconds in, then on for `active` of every
// `active` + `transition` + off time, as the interval trap runs it.
template <typename Record>
std::unique_ptr<Record> CyclingTrap(uint32_t kind, uint32_t number,
                                    std::vector<GeometryLib::Point> cells, float offset,
                                    bool initiallyOn = true) {
    auto trap = Element<Record>(kind);
    trap->trapNumber = number;
    trap->gridPosition = cells.front();
    trap->coveredGrids = PointSet(cells.begin(), cells.end());
    trap->initiallyOn = initiallyOn ? 1 : 0;
    trap->startOffset = offset;
    trap->activeDuration = 1.0f;
    trap->transitionDuration = 0.4f;
    return trap;
}

// One trap on each cell, numbered from `firstNumber`, all on one timing so that they open and
// close as one: each is drawn as one pit on its own cell. A non-zero `groupNumber` makes them
// members of that group, which then runs them; the group's record is the caller's to add.
template <typename Record>
std::vector<uint32_t> TrapOnEachCell(MapBuilder& builder, uint32_t kind, uint32_t firstNumber,
                                     const std::vector<GeometryLib::Point>& cells, float offset,
                                     bool initiallyOn = true, uint32_t groupNumber = 0) {
    std::vector<uint32_t> numbers;
    for (const GeometryLib::Point& cell : cells) {
        const uint32_t number = firstNumber + static_cast<uint32_t>(numbers.size());
        auto trap = CyclingTrap<Record>(kind, number, {cell}, offset, initiallyOn);
        trap->groupNumber = groupNumber;
        builder.AddTrap(std::move(trap));
        numbers.push_back(number);
    }
    return numbers;
}

std::vector<GeometryLib::Point> Row(uint32_t row, uint32_t first, uint32_t last) {
    std::vector<GeometryLib::Point> cells;
    for (uint32_t column = first; column <= last; ++column) {
        cells.push_back(Cell(column, row));
    }
    return cells;
}

// A group of traps run as one, addressed by its number.
std::unique_ptr<GroupedTrapElement> TrapGroupRecord(uint32_t number,
                                                    std::vector<uint32_t> members) {
    auto group = Element<GroupedTrapElement>(ElementKind::TrapGroup);
    group->trapNumber = number;
    group->memberNumbers = std::move(members);
    return group;
}

template <typename Record>
std::unique_ptr<Record> RoundPickUp(uint32_t kind, uint32_t number, GeometryLib::Point at) {
    auto pickUp = Element<Record>(kind);
    pickUp->position = at;
    pickUp->elementNumber = number;
    pickUp->radius = 20;
    return pickUp;
}

} // namespace

// 16 x 9 tiles: a wall down column 8 with a door in it that the lever opens; the traps sit
// beside the way from the spawn through the door to the exit, the pick-ups on it.
MapBuilder BuildLobby() {
    Room room{16, 9, {}, Cell(2, 4), Cell(14, 4)};
    for (uint32_t row = 1; row < 8; ++row) {
        if (row < 3 || row > 5) {
            room.innerWalls.push_back(Cell(8, row));
        }
    }
    MapBuilder builder = BuildRoom("p1_Lobby", room);
    builder.AddDialog(
        DialogEntry("Pull the lever to open the door.", "DAREVA", 1, CellCentre(5, 2, kTile)));

    // Trap doors 1, 5 and 6 open and close together on row 7.
    builder.AddTrap(CyclingTrap<IntervalTrapElement>(ElementKind::TrapDoor, 1, {Cell(2, 7)}, 0.0f));
    TrapOnEachCell<IntervalTrapElement>(builder, ElementKind::TrapDoor, 5, Row(7, 3, 4), 0.0f);
    builder.AddTrap(CyclingTrap<DelayedTrapElement>(ElementKind::Spikes, 2, {Cell(6, 7)}, 0.5f));
    auto vortex = CyclingTrap<RadialTrapElement>(ElementKind::Vortex, 3, {Cell(13, 7)}, 0.0f);
    // Its reach stays inside its cell, under its picture.
    vortex->radius = 30;
    vortex->centerPull = 60;
    vortex->edgePull = 20;
    builder.AddTrap(std::move(vortex));
    builder.AddTrap(
        CyclingTrap<IntervalTrapElement>(ElementKind::RedGreenLight, 4, {Cell(11, 1)}, 0.0f));

    for (uint32_t row = 1; row <= 2; ++row) {
        auto conveyor = Element<WholeTileMapElement>(ElementKind::ConveyorUp);
        conveyor->gridPosition = Cell(13, row);
        builder.AddMapElement(AsElement(std::move(conveyor)));
    }
    auto checkpoint = Element<TileNumberedMapElement>(ElementKind::Checkpoint);
    checkpoint->gridPosition = Cell(3, 4);
    checkpoint->elementNumber = 10;
    builder.AddMapElement(AsElement(std::move(checkpoint)));

    constexpr uint32_t kDoorNumber = 12;
    AddLeverAndDoor(builder, Pixel(5, 2), 11, Pixel(8, 3), kDoorNumber, kTile);

    AddCoin(builder, Pixel(10, 4), 13, 10);
    builder.AddMapElement(
        AsElement(RoundPickUp<CircleNumberedElement>(ElementKind::Cake, 14, Pixel(12, 5))));
    builder.AddMapElement(
        AsElement(RoundPickUp<CircleNumberedElement>(ElementKind::Cap, 15, Pixel(12, 3))));
    auto beanBag = Element<BlockingPropElement>(ElementKind::BeanBag);
    beanBag->position = Pixel(5, 6);
    beanBag->width = kTile;
    beanBag->height = kTile;
    builder.AddMapElement(AsElement(std::move(beanBag)));

    auto greeting = OnceAt(1, Cell(5, 2));
    greeting->actions.push_back(std::make_unique<NumberActionData>(kPlayDialogAction, 1));
    builder.AddMapEvent(std::move(greeting));
    return builder;
}

// 10 x 12 tiles: each level opens a row of trap doors with one gap (left in the first level,
// right in the second); reaching the goal row passes the level and both pass the mode.
MapBuilder BuildAscendo() {
    MapBuilder builder = BuildRoom("ascendo_easy", {10, 12, {}, Cell(4, 1), Cell(8, 1)});
    // Each level is a group of trap doors, one on each cell of its row, which the mode shows
    // and sets going.
    const std::vector<GeometryLib::Point> rows[] = {Row(5, 3, 8), Row(7, 1, 6)};
    for (uint32_t level = 1; level <= 2; ++level) {
        builder.AddGroupedTrap(TrapGroupRecord(
            level, TrapOnEachCell<IntervalTrapElement>(builder, ElementKind::TrapDoor, level * 100,
                                                       rows[level - 1], 0.0f, false, level)));
    }
    auto mode = Element<AscendoModeElement>(ElementKind::AscendoMode);
    mode->elementNumber = 20;
    mode->startDelay = 1.0f;
    mode->levelDelay = 1.0f;
    mode->resetPosition = CellCentre(4, 1, kTile);
    const std::vector<GeometryLib::Point> goal = Row(10, 1, 8);
    mode->goalGrids = PointSet(goal.begin(), goal.end());
    mode->levelNumbers = {1, 2};
    mode->levelElementNumbers = {-1, -1};
    builder.AddMapElement(AsElement(std::move(mode)));
    return builder;
}

// 15 x 9 tiles: start, one race checkpoint and the finish along row 4, the exit pad past the
// finish; red-green lights on the rows beside the course, switched on by the race's start.
MapBuilder BuildRace() {
    MapBuilder builder = BuildRoom("simple_rg_race", {15, 9, {}, Cell(1, 4), Cell(13, 4)});
    auto race = Element<RaceModeElement>(ElementKind::RaceMode);
    race->elementNumber = 20;
    RaceWaypoint waypoint;
    waypoint.checkpointNumber = 21;
    waypoint.points = Row(4, 3, 11);
    race->waypoints.push_back(waypoint);
    const std::vector<GeometryLib::Point> start{Cell(2, 4)};
    const std::vector<GeometryLib::Point> finish{Cell(12, 4)};
    race->startGrids = PointSet(start.begin(), start.end());
    race->finishGrids = PointSet(finish.begin(), finish.end());
    // The lights rest red (on) until the race starts, then cycle.
    for (uint32_t light : {1u, 2u}) {
        race->startActions.push_back(std::make_unique<NumberActionData>(kEnableTrapAction, light));
    }
    builder.AddMapElement(AsElement(std::move(race)));
    auto checkpoint = Element<TileNumberedMapElement>(ElementKind::RaceCheckpoint);
    checkpoint->gridPosition = Cell(7, 4);
    checkpoint->elementNumber = 21;
    builder.AddMapElement(AsElement(std::move(checkpoint)));
    builder.AddTrap(
        CyclingTrap<IntervalTrapElement>(ElementKind::RedGreenLight, 1, Row(2, 4, 10), 0.0f));
    builder.AddTrap(
        CyclingTrap<IntervalTrapElement>(ElementKind::RedGreenLight, 2, Row(6, 4, 10), 0.7f));
    return builder;
}

// 14 x 9 tiles: four rows of trap doors, two on each side of the way along row 4, open and
// close one after another like a dance.
MapBuilder BuildDance() {
    MapBuilder builder = BuildRoom("russian_dance", {14, 9, {}, Cell(1, 4), Cell(12, 4)});
    const uint32_t rows[] = {1, 2, 6, 7};
    for (uint32_t i = 0; i < 4; ++i) {
        TrapOnEachCell<IntervalTrapElement>(builder, ElementKind::TrapDoor, (i + 1) * 100,
                                            Row(rows[i], 2, 11), 0.35f * float(i));
    }
    return builder;
}

// Story floor 1, 10 x 7 tiles: a wall down the middle with a way round it above and below.
MapBuilder BuildRoomWithWalls() {
    return BuildRoom("p1_EmptyRoomWithWalls_Keyboard",
                     {10, 7, {Cell(5, 2), Cell(5, 3), Cell(5, 4)}, Cell(2, 3), Cell(8, 3)});
}

MapBuilder BuildBlankRoom() {
    return BuildRoom("BlankRoom", {8, 6, {}, Cell(2, 3), Cell(5, 3)});
}

} // namespace Zaro
