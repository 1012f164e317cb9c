// The story's third phase, floors 50 to 73: vortices first, then red-green lights, then the
// note puzzles, then levers that close and open trap doors and trap doors that wake when they
// are approached; the phase closes on the face that smiles and frowns. The factory machine
// runs behind the first floor of the phase.
#include "content/floors/PhaseThreeKit.h"
#include "content/floors/StoryFloors.h"
#include "core/level/elements/ElementKinds.h"

namespace Zaro {

namespace {

// Faces of PART's figure, as its states number them: angry brows over a sad mouth, and thumbs
// up under a toothy smile.
constexpr uint32_t kSadFace = 22;
constexpr uint32_t kHappyFace = 16;

std::vector<Spot> Across(uint32_t row, uint32_t columns) {
    return Line({1, row}, {columns - 2, row});
}

// 13 x 12 tiles: the gallery of pictures on stands, a vortex spinning in the middle of it, and
// the factory machine at work above the gallery, beside the spawn.
MapBuilder BuildPictureRoomVortex() {
    PhaseThreeFloor floor("p3_PictureRoomVortex", 13, 12);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({1, 7}).Exit({11, 1});
    plan.Sign({1, 7}, "A vortex pulls you in while it spins, and its middle kills.");
    plan.Walls({{3, 3}, {4, 3}, {8, 3}, {9, 3}, {3, 5}, {4, 5}, {8, 5}, {9, 5}});
    plan.Walls(Block({1, 8}, 11, 3));
    plan.Coin({6, 1});
    floor.Vortex({6, 4}, {0.0f, 1.5f, 1.5f});
    floor.Machine({4, 8});
    return floor.Build();
}

// 15 x 5 tiles: a run of spikes along a corridor, with a vortex in a bay beside its middle
// that drags a runner off the line.
MapBuilder BuildVortexNSpikeRun() {
    PhaseThreeFloor floor("p3_VortexNSpikeRun", 15, 5);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({1, 1}).Exit({13, 1});
    plan.Walls(Block({1, 2}, 5, 2)).Walls(Block({9, 2}, 5, 2));
    plan.Spikes(Line({3, 1}, {11, 1}));
    floor.Vortex({7, 3}, {0.0f, 1.2f, 1.6f}, 140.0f);
    return floor.Build();
}

// 11 x 13 tiles: five rows of trap doors opening one after another, and a vortex in the
// middle of the middle row.
MapBuilder BuildFiveTDRowsWithVortexCenter() {
    PhaseThreeFloor floor("p3_FiveTDRowsWithVortexCenter", 11, 13);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({5, 1}).Exit({5, 11});
    for (uint32_t i = 0; i < 5; ++i) {
        const uint32_t row = 2 + 2 * i;
        std::vector<Spot> cells = Across(row, 11);
        if (i == 2) {
            cells.erase(cells.begin() + 4);
        }
        plan.TrapDoors(cells, {0.4f * static_cast<float>(i), 0.8f, 1.2f});
    }
    floor.Vortex({5, 6}, {0.3f, 1.0f, 1.4f});
    return floor.Build();
}

// 9 x 13 tiles: four levers round a vortex, each behind a spike, and each closing one of the
// four open trap doors in the passage to the exit.
MapBuilder BuildVortexFourSpikeFourSwitches() {
    PhaseThreeFloor floor("p3_VortexFourSpikeFourSwitches", 9, 13);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({4, 1}).Exit({4, 11});
    plan.Walls(Block({1, 7}, 3, 5)).Walls(Block({5, 7}, 3, 5));
    plan.Spikes({{4, 2}, {6, 4}, {4, 6}, {2, 4}});
    floor.Vortex({4, 4}, {0.5f, 1.0f, 1.5f});
    const std::vector<uint32_t> passage = floor.OpenTrapDoors(Line({4, 7}, {4, 10}));
    const std::vector<Spot> levers{{2, 2}, {6, 2}, {6, 6}, {2, 6}};
    for (std::size_t i = 0; i < levers.size(); ++i) {
        floor.LeverToggling(levers[i], {passage[i]});
    }
    return floor.Build();
}

// 11 x 9 tiles: a vortex in each corner of the room and blocks of trap doors across the way
// between them.
MapBuilder BuildFourCornerVortexTDBlocks() {
    PhaseThreeFloor floor("p3_FourCornerVortexTDBlocks", 11, 9);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({1, 4}).Exit({9, 4});
    plan.TrapDoors(Block({3, 3}, 2, 3), {0.0f, 0.8f, 1.2f});
    plan.TrapDoors(Block({6, 3}, 2, 3), {1.0f, 0.8f, 1.2f});
    const Spot corners[] = {{2, 2}, {8, 2}, {2, 6}, {8, 6}};
    for (uint32_t i = 0; i < 4; ++i) {
        floor.Vortex(corners[i], {0.5f * static_cast<float>(i), 1.0f, 1.0f}, 140.0f);
    }
    return floor.Build();
}

// 11 x 9 tiles: one red-green light over the middle of the room.
MapBuilder BuildRoomWithOneRedGreen() {
    PhaseThreeFloor floor("p3_RoomWithOneRedGreen", 11, 9);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({1, 1}).Exit({9, 7});
    plan.Sign({1, 1}, "Red light: whoever moves under it dies. Green light: walk.");
    floor.RedGreenLight(Block({2, 2}, 7, 5), {0.0f, 1.2f, 1.8f});
    return floor.Build();
}

// 9 x 9 tiles: three rows of trap doors, and a red-green light over the rows between them.
MapBuilder BuildThreeTDRowWithRedGreen() {
    PhaseThreeFloor floor("p3_ThreeTDRowWithRedGreen", 9, 9);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({4, 1}).Exit({4, 7});
    for (uint32_t i = 0; i < 3; ++i) {
        plan.TrapDoors(Across(2 + 2 * i, 9), {0.6f * static_cast<float>(i), 0.8f, 1.0f});
    }
    std::vector<Spot> between = Across(3, 9);
    const std::vector<Spot> upper = Across(5, 9);
    between.insert(between.end(), upper.begin(), upper.end());
    floor.RedGreenLight(between, {2.2f, 0.8f, 1.4f});
    return floor.Build();
}

// A corridor along row 2 from the spawn to the exit, under one red-green light.
PhaseThreeFloor RedGreenRun(const char* name, uint32_t columns) {
    PhaseThreeFloor floor(name, columns, 5);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({1, 2}).Exit({columns - 2, 2});
    plan.Walls(Line({1, 1}, {columns - 2, 1})).Walls(Line({1, 3}, {columns - 2, 3}));
    floor.RedGreenLight(Line({2, 2}, {columns - 3, 2}), {0.5f, 1.0f, 1.8f});
    return floor;
}

MapBuilder BuildLongRunRedGreen() {
    return RedGreenRun("p3_LongRunRedGreen", 18).Build();
}

// The long run again with spikes on it: a spike is no place to wait for green.
MapBuilder BuildLongRunRedGreenWithSpikes() {
    PhaseThreeFloor floor = RedGreenRun("p3_LongRunRedGreenWithSpikes", 20);
    floor.Plan().Spikes({{5, 2}, {9, 2}, {10, 2}, {14, 2}});
    return floor.Build();
}

// 11 x 9 tiles: a vortex under a red-green light: its pull moves you, and moving on red kills.
MapBuilder BuildRoomWithRGVortex() {
    PhaseThreeFloor floor("p3_RoomWithRGVortex", 11, 9);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({1, 4}).Exit({9, 4});
    floor.RedGreenLight(Block({3, 1}, 5, 7), {0.4f, 1.0f, 1.6f});
    floor.Vortex({5, 6}, {0.0f, 1.2f, 1.4f}, 140.0f);
    return floor.Build();
}

// 11 x 6 tiles: a lane past a light that never turns green, with a vortex behind it that
// pulls a passer onto the red.
MapBuilder BuildRGNoGreenVortex() {
    PhaseThreeFloor floor("p3_RGNoGreenVortex", 11, 6);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({1, 1}).Exit({9, 1});
    plan.Walls(Line({1, 3}, {3, 3})).Walls(Line({7, 3}, {9, 3})).Walls(Line({1, 4}, {9, 4}));
    floor.RedLight(Line({3, 2}, {7, 2}));
    floor.Vortex({5, 3}, {0.3f, 1.0f, 1.6f}, 140.0f);
    return floor.Build();
}

// 13 x 5 tiles: a conveyor under a red-green light carries you toward a pair of trap doors.
MapBuilder BuildRGConveyorMovesIntoTD() {
    PhaseThreeFloor floor("p3_RGConveyorMovesIntoTD", 13, 5);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({1, 2}).Exit({11, 2});
    plan.Walls(Line({1, 1}, {11, 1})).Walls(Line({1, 3}, {11, 3}));
    plan.Conveyors(Line({3, 2}, {7, 2}), Push::Right);
    plan.TrapDoors(Line({8, 2}, {9, 2}), {0.6f, 0.8f, 1.2f});
    floor.RedGreenLight(Line({3, 2}, {7, 2}), {1.2f, 1.0f, 1.6f});
    return floor.Build();
}

// A music room: the notes along row 3 over the lane of row 2, the controller in the corner
// below the spawn, off every way (it counts as a note while the notes wait for the player), and
// the exit behind a door in the wall down the third column from the right, which playing the
// tunes back opens.
PhaseThreeFloor MusicRoom(const char* name, uint32_t columns, uint32_t rows,
                          const std::vector<Spot>& notes,
                          const std::vector<std::vector<uint32_t>>& tunes, float interval) {
    PhaseThreeFloor floor(name, columns, rows);
    FloorPlan& plan = floor.Plan();
    const uint32_t doorColumn = columns - 3;
    plan.Spawn({1, 2}).Exit({columns - 2, 2});
    plan.Walls(Line({doorColumn, 4}, {doorColumn, rows - 2}));
    floor.NotePuzzle({1, 1}, notes, tunes, interval, {doorColumn, 1});
    return floor;
}

// 11 x 6 tiles: one note, played once, twice and three times.
MapBuilder BuildOneMusicTrap() {
    PhaseThreeFloor floor =
        MusicRoom("p3_OneMusicTrap", 11, 6, {{4, 3}}, {{0}, {0, 0}, {0, 0, 0}}, 0.6f);
    floor.Plan().Sign({1, 2},
                      "Step on the note with red corners and listen; then play the tune back.");
    return floor.Build();
}

// 12 x 6 tiles: three notes.
MapBuilder BuildThreeMusicTrap() {
    return MusicRoom("p3_ThreeMusicTrap", 12, 6, {{3, 3}, {5, 3}, {7, 3}}, {{0, 1, 2}, {2, 0, 1}},
                     0.6f)
        .Build();
}

// 16 x 6 tiles: five notes.
MapBuilder BuildFiveMusicTrap() {
    return MusicRoom("p3_FiveMusicTrap", 16, 6, {{3, 3}, {5, 3}, {7, 3}, {9, 3}, {11, 3}},
                     {{0, 2, 4}, {4, 1, 3, 0}}, 0.5f)
        .Build();
}

// 16 x 7 tiles: eight notes over and under the lane, longer tunes, and the lab's scope and
// gauge by the door.
MapBuilder BuildManyCoolMusic() {
    PhaseThreeFloor floor("p3_ManyCoolMusic", 16, 7);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({1, 3}).Exit({14, 3});
    plan.Walls({{13, 1}, {13, 5}});
    plan.Walls(Line({1, 1}, {11, 1})).Walls(Line({1, 5}, {11, 5}));
    const std::vector<Spot> notes{{3, 4}, {5, 4}, {7, 4}, {9, 4}, {3, 2}, {5, 2}, {7, 2}, {9, 2}};
    floor.BlockingProp({11, 2}, ElementKind::Scope).BlockingProp({11, 4}, ElementKind::Gauge);
    floor.NotePuzzle({1, 2}, notes, {{0, 5, 2}, {4, 1, 6, 3}, {7, 2, 4, 1, 6}, {3, 0, 5, 2, 7, 4}},
                     0.5f, {13, 2});
    return floor.Build();
}

// 22 x 5 tiles: a long row of notes over a long lane, the tune walking you along it and back.
MapBuilder BuildLongRowWithMusic() {
    PhaseThreeFloor floor("p3_LongRowWithMusic", 22, 5);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({1, 1}).Exit({20, 2});
    std::vector<Spot> notes;
    for (uint32_t column = 3; column <= 17; column += 2) {
        notes.push_back({column, 2});
    }
    plan.Walls({{2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}, {16, 2}});
    floor.NotePuzzle({1, 2}, notes, {{0, 1, 2, 3, 4, 5, 6, 7}, {7, 4, 1}}, 0.4f, {19, 1});
    return floor.Build();
}

// 11 x 7 tiles: a band of open trap doors across the room; two levers close it, each a part,
// and the part they share they open again.
MapBuilder BuildLeverFloorPuzzle1() {
    PhaseThreeFloor floor("p3_LeverFloorPuzzle1", 11, 7);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({2, 3}).Exit({8, 3});
    plan.Sign({2, 3}, "A lever closes open trap doors, and pulled again opens them.");
    const std::vector<uint32_t> band = floor.OpenTrapDoors(Line({5, 1}, {5, 5}));
    floor.LeverToggling({2, 1}, {band[0], band[1], band[2]});
    floor.LeverToggling({2, 5}, {band[2], band[3], band[4]});
    return floor.Build();
}

// 12 x 9 tiles: a field of open trap doors two deep; four levers each close a pattern of it
// and open what another closed; all four together leave a way across.
MapBuilder BuildLeverMatchingGeneric() {
    PhaseThreeFloor floor("p3_LeverMatchingGeneric", 12, 9);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({1, 4}).Exit({9, 4});
    const std::vector<uint32_t> near = floor.OpenTrapDoors(Line({5, 1}, {5, 7}));
    const std::vector<uint32_t> far = floor.OpenTrapDoors(Line({6, 1}, {6, 7}));
    floor.LeverToggling({2, 1}, {near[1], near[2], far[5]});
    floor.LeverToggling({3, 2}, {near[2], near[3], far[3], far[5], far[6]});
    floor.LeverToggling({3, 6}, {near[1], far[2], far[6]});
    floor.LeverToggling({3, 4}, {far[2], far[4]});
    return floor.Build();
}

// 9 x 13 tiles: three rows of trap doors that start to open and close only when you step on
// the row before them.
MapBuilder BuildTrapDoorRowOpenWhenApproached() {
    PhaseThreeFloor floor("p3_TrapDoorRowOpenWhenApproached", 9, 13);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({4, 1}).Exit({4, 11});
    plan.Sign({4, 1}, "These trap doors wake when you come near.");
    for (uint32_t row : {3u, 6u, 9u}) {
        floor.TrapDoorsWhenApproached(Across(row, 9), Across(row - 1, 9), {0.3f, 1.0f, 1.2f});
    }
    return floor.Build();
}

// 9 x 9 tiles: five rows of trap doors side by side, each woken by a step on the row before:
// keep stepping.
MapBuilder BuildFiveTrapDoorRowsCarefulStep() {
    PhaseThreeFloor floor("p3_FiveTrapDoorRowsCarefulStep", 9, 9);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({4, 1}).Exit({4, 7});
    for (uint32_t row = 2; row <= 6; ++row) {
        floor.TrapDoorsWhenApproached(Across(row, 9), Across(row - 1, 9), {0.0f, 0.6f, 1.6f});
    }
    return floor.Build();
}

// 13 x 7 tiles: a pit of open trap doors; three levers close a line of them across.
MapBuilder BuildLeverPuzzleMakeTrapLine() {
    PhaseThreeFloor floor("p3_LeverPuzzleMakeTrapLine", 13, 7);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({1, 3}).Exit({11, 3});
    std::vector<std::vector<uint32_t>> columns;
    for (uint32_t column = 4; column <= 8; ++column) {
        columns.push_back(floor.OpenTrapDoors(Line({column, 1}, {column, 5})));
    }
    floor.LeverToggling({2, 1}, {columns[0][2], columns[1][2]});
    floor.LeverToggling({2, 5}, {columns[2][2], columns[3][2], columns[1][4]});
    floor.LeverToggling({2, 3}, {columns[4][2], columns[1][4]});
    return floor.Build();
}

// 11 x 9 tiles: three by three open trap doors between the spawn and the exit and three levers;
// each lever closes some and opens others, and only all three make a row across.
MapBuilder BuildLeverTDSimple3x3Puzzle() {
    PhaseThreeFloor floor("p3_LeverTDSimple3x3Puzzle", 11, 9);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({2, 4}).Exit({9, 4});
    plan.Walls(Line({4, 1}, {6, 1})).Walls(Line({4, 2}, {6, 2}));
    plan.Walls(Line({4, 6}, {6, 6})).Walls(Line({4, 7}, {6, 7}));
    // The grid, column by column from the spawn's side, each column from its lowest cell.
    std::vector<std::vector<uint32_t>> grid;
    for (uint32_t column = 4; column <= 6; ++column) {
        grid.push_back(floor.OpenTrapDoors(Line({column, 3}, {column, 5})));
    }
    floor.LeverToggling({2, 2}, {grid[0][1], grid[1][0]});
    floor.LeverToggling({2, 6}, {grid[1][0], grid[1][1], grid[2][2]});
    floor.LeverToggling({1, 4}, {grid[2][1], grid[2][2]});
    return floor.Build();
}

// 13 x 11 tiles: a face of trap doors in the floor: its eyes are holes and its mouth smiles and
// frowns by turns; the coin is its nose. PART looks on sadly by the exit until the player is
// past the mouth, then cheers.
MapBuilder BuildHappySadFaceRoom() {
    PhaseThreeFloor floor("p3_HappySadFaceRoom", 13, 11);
    FloorPlan& plan = floor.Plan();
    plan.Spawn({6, 1}).Exit({6, 9});
    plan.Holes({{4, 6}, {8, 6}});
    std::vector<Spot> smile = Line({4, 3}, {8, 3});
    smile.push_back({3, 4});
    smile.push_back({9, 4});
    std::vector<Spot> frown = Line({4, 4}, {8, 4});
    frown.push_back({3, 3});
    frown.push_back({9, 3});
    plan.TrapDoorsInTurn({smile, frown}, {0.0f, 1.2f, 0.4f});
    plan.Coin({6, 5});
    floor.Robot({10, 8}, kSadFace, Across(5, 13), kHappyFace);
    return floor.Build();
}

} // namespace

void AddPhaseThreeFloors(std::map<uint32_t, FloorBuilder>& floors) {
    floors[50] = BuildPictureRoomVortex;
    floors[51] = BuildVortexNSpikeRun;
    floors[52] = BuildFiveTDRowsWithVortexCenter;
    floors[53] = BuildVortexFourSpikeFourSwitches;
    floors[54] = BuildFourCornerVortexTDBlocks;
    floors[55] = BuildRoomWithOneRedGreen;
    floors[56] = BuildThreeTDRowWithRedGreen;
    floors[57] = BuildLongRunRedGreen;
    floors[58] = BuildLongRunRedGreenWithSpikes;
    floors[59] = BuildRoomWithRGVortex;
    floors[60] = BuildRGNoGreenVortex;
    floors[61] = BuildRGConveyorMovesIntoTD;
    floors[62] = BuildOneMusicTrap;
    floors[63] = BuildThreeMusicTrap;
    floors[64] = BuildFiveMusicTrap;
    floors[65] = BuildManyCoolMusic;
    floors[66] = BuildLongRowWithMusic;
    floors[67] = BuildLeverFloorPuzzle1;
    floors[68] = BuildLeverMatchingGeneric;
    floors[69] = BuildTrapDoorRowOpenWhenApproached;
    floors[70] = BuildFiveTrapDoorRowsCarefulStep;
    floors[71] = BuildLeverPuzzleMakeTrapLine;
    floors[72] = BuildLeverTDSimple3x3Puzzle;
    floors[73] = BuildHappySadFaceRoom;
}

} // namespace Zaro
