// The story's first phase, floors 0 to 23: holes, trap doors and long runs. The first floors
// teach the keys and the tap; then rows of trap doors, timed alike, in turn or in patterns,
// and long runs over them; the boss floor that ends the phase is with the other bosses.
#include "content/floors/FloorPlan.h"
#include "content/floors/ShippedFloors.h"
#include "content/floors/StoryFloors.h"

#include <algorithm>

namespace Zaro {

namespace {

constexpr const char* kMoveSign =
    "Walk with the arrow keys or W, A, S, D, or tap or click where you want to go.";

// 12 x 8 tiles: holes scattered over an empty room; the sign at the start says how to walk.
MapBuilder BuildEmptyRoomWithHoles() {
    FloorPlan plan("p1_EmptyRoomWithHoles_Keyboard", 12, 8);
    plan.Spawn({1, 1}).Exit({10, 6}).Sign({2, 1}, kMoveSign);
    plan.Holes({{3, 2}, {3, 3}, {5, 5}, {6, 5}, {6, 2}, {8, 3}, {8, 4}, {9, 6}, {10, 3}, {2, 5}});
    return plan.Build();
}

// 11 x 8 tiles: holes strewn at random over the room, always leaving a way through.
MapBuilder BuildEmptyRoomWithRandomHoles() {
    FloorPlan plan("p1_EmptyRoomWithRandomHoles_Keyboard", 11, 8);
    plan.Spawn({1, 1}).Exit({9, 6}).Sign({2, 1}, kMoveSign);
    plan.RandomHoles(3, 16);
    return plan.Build();
}

// 13 x 9 tiles: a gallery of pictures on stands down the middle, holes in front of some; the
// sign says a tap or a click walks there.
MapBuilder BuildPictureRoom() {
    FloorPlan plan("p1_PictureRoom", 13, 9);
    plan.Spawn({1, 1}).Exit({11, 7});
    plan.Sign({2, 1}, "Tap or click a spot on the floor and you walk there, round the pictures.");
    plan.Walls({{3, 3}, {4, 3}, {7, 3}, {8, 3}, {3, 5}, {4, 5}, {7, 5}, {8, 5}, {10, 4}});
    plan.Holes({{3, 2}, {8, 2}, {4, 6}, {7, 6}, {11, 4}});
    plan.Coin({6, 4});
    return plan.Build();
}

// The trap doors of a row across a room, from wall to wall.
std::vector<Spot> Across(uint32_t row, uint32_t columns) {
    return Line({1, row}, {columns - 2, row});
}

// 9 x 7 tiles: one row of trap doors between the spawn and the exit.
MapBuilder BuildOneTrapDoorRow() {
    FloorPlan plan("p1_RoomWithOneTrapDoorRow", 9, 7);
    plan.Spawn({4, 1}).Exit({4, 5});
    plan.TrapDoors(Across(3, 9), {0.5f, 1.0f, 1.6f});
    return plan.Build();
}

// 9 x 8 tiles: two rows of trap doors, one closing as the other opens, with a safe row
// between them.
MapBuilder BuildTwoTrapDoorRows() {
    FloorPlan plan("p1_RoomWithTwoTrapDoorRows", 9, 8);
    plan.Spawn({4, 1}).Exit({4, 6});
    plan.TrapDoors(Across(2, 9), {0.0f, 1.0f, 1.6f});
    plan.TrapDoors(Across(4, 9), {1.3f, 1.0f, 1.6f});
    return plan.Build();
}

// 9 x 9 tiles: three rows of trap doors with safe rows between, opening one after another
// like a wave rolling up the room.
MapBuilder BuildThreeTrapDoorRows() {
    FloorPlan plan("p1_RoomWithThreeTrapDoorRows", 9, 9);
    plan.Spawn({4, 1}).Exit({4, 7});
    for (uint32_t i = 0; i < 3; ++i) {
        plan.TrapDoors(Across(2 + 2 * i, 9), {0.4f * static_cast<float>(i), 1.0f, 1.6f});
    }
    return plan.Build();
}

// 9 x 8 tiles: three rows of trap doors side by side, their left halves opening while their
// right halves close.
MapBuilder BuildThreeTrapDoorRowsAlt() {
    FloorPlan plan("p1_RoomWithThreeTrapDoorRowsAlt", 9, 8);
    plan.Spawn({2, 1}).Exit({6, 6});
    for (uint32_t row = 2; row <= 4; ++row) {
        plan.TrapDoors(Line({1, row}, {3, row}), {0.0f, 1.2f, 1.2f});
        plan.TrapDoors(Line({4, row}, {7, row}), {1.2f, 1.2f, 1.2f});
    }
    return plan.Build();
}

// Rows of trap doors across a room, from `first` up, one row a group.
std::vector<std::vector<Spot>> RowsOf(uint32_t first, uint32_t count, uint32_t columns) {
    std::vector<std::vector<Spot>> rows;
    for (uint32_t i = 0; i < count; ++i) {
        rows.push_back(Across(first + i, columns));
    }
    return rows;
}

// 9 x 8 tiles: four rows of trap doors side by side, opening one after another from the
// bottom up.
MapBuilder BuildFourTrapDoorRowsSequential() {
    FloorPlan plan("p1_FourTrapDoorRowsSequential", 9, 8);
    plan.Spawn({4, 1}).Exit({4, 6});
    plan.TrapDoorsInTurn(RowsOf(2, 4, 9), {0.0f, 0.6f, 0.6f});
    return plan.Build();
}

// 9 x 8 tiles: four rows side by side, the first and third opening as the second and fourth
// close.
MapBuilder BuildFourTrapDoorRowsAlt() {
    FloorPlan plan("p1_FourTrapDoorRowsAlt", 9, 8);
    plan.Spawn({4, 1}).Exit({4, 6});
    plan.TrapDoorsInTurn({Across(2, 9), Across(3, 9)}, {0.0f, 1.0f, 0.4f});
    plan.TrapDoorsInTurn({Across(4, 9), Across(5, 9)}, {0.0f, 1.0f, 0.4f});
    return plan.Build();
}

// 9 x 8 tiles: four rows side by side taking turns, skipping a row each time: the first,
// the third, the second, the fourth.
MapBuilder BuildFourTrapDoorRowsSkip() {
    FloorPlan plan("p1_FourTrapDoorRowsSkip", 9, 8);
    plan.Spawn({4, 1}).Exit({4, 6});
    plan.TrapDoorsInTurn({Across(2, 9), Across(4, 9), Across(3, 9), Across(5, 9)},
                         {0.0f, 0.7f, 0.5f});
    return plan.Build();
}

// The cells of a 5 x 5 field of trap doors from its low corner, sorted into groups by `group`.
template <typename GroupOf>
std::vector<std::vector<Spot>> Field(Spot low, uint32_t groups, GroupOf group) {
    std::vector<std::vector<Spot>> cells(groups);
    for (uint32_t y = 0; y < 5; ++y) {
        for (uint32_t x = 0; x < 5; ++x) {
            cells[group(x, y)].push_back({low.column + x, low.row + y});
        }
    }
    return cells;
}

// 7 x 9 tiles: five rows of trap doors filling the room; the corners and the cross through
// the middle take turns.
MapBuilder BuildFiveRowsCornersCross() {
    FloorPlan plan("p1_FiveTrapDoorRowsCornersCross", 7, 9);
    plan.Spawn({3, 1}).Exit({3, 7});
    plan.TrapDoorsInTurn(
        Field({1, 2}, 2, [](uint32_t x, uint32_t y) { return x == 2 || y == 2 ? 0u : 1u; }),
        {0.0f, 0.9f, 0.5f});
    return plan.Build();
}

// 7 x 9 tiles: five rows filling the room, opening in rings that grow from the corners
// inward.
MapBuilder BuildFiveRowsExpandingCorners() {
    FloorPlan plan("p1_FiveTrapDoorRowsExpandingCorners", 7, 9);
    plan.Spawn({3, 1}).Exit({3, 7});
    plan.TrapDoorsInTurn(Field({1, 2}, 3,
                               [](uint32_t x, uint32_t y) {
                                   const uint32_t fromCorner =
                                       std::min(x, 4 - x) + std::min(y, 4 - y);
                                   return std::min(fromCorner, 2u);
                               }),
                         {0.0f, 0.5f, 0.6f});
    return plan.Build();
}

// 7 x 9 tiles: five rows; the outer rows keep one beat while the middle row's doors open one
// after another across it.
MapBuilder BuildFiveRowsMiddleSeq() {
    FloorPlan plan("p1_FiveTrapDoorRowsMiddleSeq", 7, 9);
    plan.Spawn({3, 1}).Exit({3, 7});
    plan.TrapDoors(Across(2, 7), {0.0f, 0.6f, 1.4f});
    plan.TrapDoors(Across(3, 7), {1.0f, 0.6f, 1.4f});
    std::vector<std::vector<Spot>> middle;
    for (uint32_t column = 1; column <= 5; ++column) {
        middle.push_back({{column, 4}});
    }
    plan.TrapDoorsInTurn(middle, {0.0f, 0.4f, 0.2f});
    plan.TrapDoors(Across(5, 7), {0.0f, 0.6f, 1.4f});
    plan.TrapDoors(Across(6, 7), {1.0f, 0.6f, 1.4f});
    return plan.Build();
}

// 7 x 9 tiles: five rows; two boxes of four doors open while the rest of the field closes.
MapBuilder BuildFiveRowsTwoBoxes() {
    FloorPlan plan("p1_FiveTrapDoorRowsTwoBoxes", 7, 9);
    plan.Spawn({3, 1}).Exit({3, 7});
    plan.TrapDoorsInTurn(Field({1, 2}, 2,
                               [](uint32_t x, uint32_t y) {
                                   const bool lowBox = x <= 1 && y <= 1;
                                   const bool highBox = x >= 3 && y >= 3;
                                   return lowBox || highBox ? 0u : 1u;
                               }),
                         {0.0f, 0.8f, 0.8f});
    return plan.Build();
}

// 7 x 9 tiles: five rows in a chequered grid whose two colours take turns.
MapBuilder BuildFiveRowsGrid() {
    FloorPlan plan("p1_FiveTrapDoorRowsGrid", 7, 9);
    plan.Spawn({3, 1}).Exit({3, 7});
    plan.TrapDoorsInTurn(Field({1, 2}, 2, [](uint32_t x, uint32_t y) { return (x + y) % 2; }),
                         {0.0f, 0.4f, 0.8f});
    return plan.Build();
}

// 9 x 9 tiles: five rows; the middle row dances, its doors opening from left to right and
// back, while the rows around it open and close on a slower beat.
MapBuilder BuildFiveRowsMiddleDance() {
    FloorPlan plan("p1_FiveTrapDoorRowsMiddleDance", 9, 9);
    plan.Spawn({4, 1}).Exit({4, 7});
    plan.TrapDoorsInTurn({Across(2, 9), Across(3, 9)}, {0.0f, 1.0f, 0.6f});
    // There and back: the doors between the ends take two turns of the round, each a trap.
    std::vector<std::vector<Spot>> dance;
    for (uint32_t column = 1; column <= 7; ++column) {
        dance.push_back({{column, 4}});
    }
    for (uint32_t column = 6; column >= 2; --column) {
        dance.push_back({{column, 4}});
    }
    plan.TrapDoorsInTurn(dance, {0.0f, 0.3f, 0.1f});
    plan.TrapDoorsInTurn({Across(6, 9), Across(5, 9)}, {0.0f, 1.0f, 0.6f});
    plan.Coin({7, 4});
    return plan.Build();
}

// A long run: a corridor three cells wide along a room of `columns` x 5 tiles, from the spawn
// at its left end to the exit at its right.
FloorPlan LongRun(const char* name, uint32_t columns) {
    FloorPlan plan(name, columns, 5);
    plan.Spawn({1, 2}).Exit({columns - 2, 2});
    return plan;
}

// The trap doors of one column of a long run.
std::vector<Spot> Column(uint32_t column) {
    return Line({column, 1}, {column, 3});
}

// 16 x 5 tiles: the run's columns of trap doors open one after another from the start to the
// end, a wave to walk behind.
MapBuilder BuildLongRunSequential() {
    FloorPlan plan = LongRun("p1_LongRunSequential", 16);
    std::vector<std::vector<Spot>> columns;
    for (uint32_t column = 2; column <= 13; ++column) {
        columns.push_back(Column(column));
    }
    plan.TrapDoorsInTurn(columns, {0.0f, 0.25f, 0.05f});
    return plan.Build();
}

// 16 x 5 tiles: along the run, columns of doors alternate with rows of doors, the columns on
// one beat and the rows on the other.
MapBuilder BuildLongRunRowColumnAlt() {
    FloorPlan plan = LongRun("p1_LongRunRowColumnAlt", 16);
    std::vector<Spot> columns;
    std::vector<Spot> rows;
    for (uint32_t column = 2; column <= 13; column += 3) {
        const std::vector<Spot> cells = Column(column);
        columns.insert(columns.end(), cells.begin(), cells.end());
        rows.push_back({column + 1, 1});
        rows.push_back({column + 1, 3});
        rows.push_back({column + 2, 1});
        rows.push_back({column + 2, 3});
    }
    plan.TrapDoorsInTurn({columns, rows}, {0.0f, 1.0f, 0.6f});
    return plan.Build();
}

// 16 x 5 tiles: the same run with the middle row's doors joining the rows' beat.
MapBuilder BuildLongRunRowColumnAlt2() {
    FloorPlan plan = LongRun("p1_LongRunRowColumnAlt2", 16);
    std::vector<Spot> columns;
    std::vector<Spot> rows;
    for (uint32_t column = 2; column <= 13; column += 2) {
        const std::vector<Spot> cells = Column(column);
        columns.insert(columns.end(), cells.begin(), cells.end());
        const std::vector<Spot> between = Column(column + 1);
        rows.insert(rows.end(), between.begin(), between.end());
    }
    plan.TrapDoorsInTurn({columns, rows}, {0.0f, 0.5f, 0.9f});
    return plan.Build();
}

// 16 x 5 tiles: the first half of the run on one beat, the second half on the other.
MapBuilder BuildLongRunHalfHalf() {
    FloorPlan plan = LongRun("p1_LongRunHalfHalf", 16);
    std::vector<Spot> first;
    std::vector<Spot> second;
    for (uint32_t column = 2; column <= 13; ++column) {
        const std::vector<Spot> cells = Column(column);
        (column <= 7 ? first : second)
            .insert((column <= 7 ? first : second).end(), cells.begin(), cells.end());
    }
    plan.TrapDoorsInTurn({first, second}, {0.0f, 1.2f, 0.6f});
    plan.Coin({14, 1});
    return plan.Build();
}

// A run with a bend: along the bottom of an 11 x 10 room, then up its right side to the
// exit; walls fill the inside of the bend.
FloorPlan RunWithBend(const char* name) {
    FloorPlan plan(name, 11, 10);
    plan.Spawn({1, 2}).Exit({8, 8});
    plan.Walls(Block({1, 4}, 6, 5));
    return plan;
}

// The run's doors in a wave: column by column along the bottom, row by row up the side.
std::vector<std::vector<Spot>> BendWave() {
    std::vector<std::vector<Spot>> wave;
    for (uint32_t column = 2; column <= 6; ++column) {
        wave.push_back(Column(column));
    }
    for (uint32_t row = 4; row <= 7; ++row) {
        wave.push_back(Line({7, row}, {9, row}));
    }
    return wave;
}

// 11 x 10 tiles: the run's doors open in a wave along the bottom and up the side.
MapBuilder BuildLongRunWithBend() {
    FloorPlan plan = RunWithBend("p1_LongRunWithBend");
    plan.TrapDoorsInTurn(BendWave(), {0.0f, 0.3f, 0.1f});
    return plan.Build();
}

// 11 x 10 tiles: the same run, and an extra door at the bend on a beat of its own.
MapBuilder BuildLongRunWithBendExtraTrap() {
    FloorPlan plan = RunWithBend("p1_LongRunWithBendExtraTrap");
    plan.TrapDoorsInTurn(BendWave(), {0.0f, 0.3f, 0.1f});
    plan.TrapDoors(Line({7, 1}, {9, 1}), {0.5f, 0.8f, 0.8f});
    plan.TrapDoors(Line({7, 3}, {9, 3}), {0.9f, 0.8f, 0.8f});
    return plan.Build();
}

} // namespace

void AddPhaseOneFloors(std::map<uint32_t, FloorBuilder>& floors) {
    floors[0] = BuildLobby;
    floors[1] = BuildRoomWithWalls;
    floors[2] = BuildEmptyRoomWithHoles;
    floors[3] = BuildEmptyRoomWithRandomHoles;
    floors[4] = BuildPictureRoom;
    floors[5] = BuildOneTrapDoorRow;
    floors[6] = BuildTwoTrapDoorRows;
    floors[7] = BuildThreeTrapDoorRows;
    floors[8] = BuildThreeTrapDoorRowsAlt;
    floors[9] = BuildFourTrapDoorRowsSequential;
    floors[10] = BuildFourTrapDoorRowsAlt;
    floors[11] = BuildFourTrapDoorRowsSkip;
    floors[12] = BuildFiveRowsCornersCross;
    floors[13] = BuildFiveRowsExpandingCorners;
    floors[14] = BuildFiveRowsMiddleSeq;
    floors[15] = BuildFiveRowsTwoBoxes;
    floors[16] = BuildFiveRowsGrid;
    floors[17] = BuildFiveRowsMiddleDance;
    floors[18] = BuildLongRunSequential;
    floors[19] = BuildLongRunRowColumnAlt;
    floors[20] = BuildLongRunRowColumnAlt2;
    floors[21] = BuildLongRunHalfHalf;
    floors[22] = BuildLongRunWithBend;
    floors[23] = BuildLongRunWithBendExtraTrap;
}

} // namespace Zaro
