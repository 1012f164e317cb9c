// The story's second phase, floors 25 to 49: spikes, trap doors over doors, floating
// platforms, merry-go-rounds, conveyors and levers, and the boss's two phases at the end.
#include "content/floors/FloorPlan.h"
#include "content/floors/StoryFloors.h"

#include <algorithm>

namespace Zaro {

namespace {

constexpr uint32_t kPhase = 2;

std::vector<Spot> Across(uint32_t row, uint32_t columns) {
    return Line({1, row}, {columns - 2, row});
}

// 9 x 8 tiles: two rows of trap doors side by side, taking turns.
MapBuilder BuildTwoRowsAlternate() {
    FloorPlan plan("p2_TwoRowsAlternate", 9, 8, kPhase);
    plan.Spawn({4, 1}).Exit({4, 6});
    plan.TrapDoorsInTurn({Across(3, 9), Across(4, 9)}, {0.0f, 0.8f, 0.5f});
    return plan.Build();
}

// 14 x 5 tiles: a long row of trap doors with two safe cells to wait on, its three stretches
// opening one after another.
MapBuilder BuildLongRowTwoSafeSpots() {
    FloorPlan plan("p2_LongRowTwoSafeSpots", 14, 5, kPhase);
    plan.Spawn({1, 2}).Exit({12, 2});
    plan.Walls(Line({1, 1}, {12, 1})).Walls(Line({1, 3}, {12, 3}));
    plan.TrapDoors(Line({2, 2}, {4, 2}), {0.0f, 0.8f, 1.8f});
    plan.TrapDoors(Line({6, 2}, {8, 2}), {0.7f, 0.8f, 1.8f});
    plan.TrapDoors(Line({10, 2}, {11, 2}), {1.4f, 0.8f, 1.8f});
    return plan.Build();
}

// A room split by a wall down column `wall`, whose door over rows 3 to 5 a lever near the
// spawn opens.
FloorPlan RoomWithDoor(const char* name, uint32_t columns, uint32_t rows, uint32_t wall) {
    FloorPlan plan(name, columns, rows, kPhase);
    plan.Walls(Line({wall, 1}, {wall, 2})).Walls(Line({wall, 6}, {wall, rows - 2}));
    plan.LeverAndDoor({2, 6}, {wall, 3});
    return plan;
}

// 11 x 9 tiles: pull the lever, then cross the doorway, over which a column of trap doors on
// each side of the door and the door's own cells open on one slow beat.
MapBuilder BuildTDOverlapPractice() {
    FloorPlan plan = RoomWithDoor("p2_TDOverlapPractice", 11, 9, 5);
    plan.Spawn({1, 1}).Exit({9, 4});
    plan.TrapDoors(Line({5, 3}, {5, 5}), {0.0f, 1.0f, 1.6f});
    plan.TrapDoors(Line({4, 3}, {4, 5}), {0.8f, 1.0f, 1.6f});
    plan.TrapDoors(Line({6, 3}, {6, 5}), {0.8f, 1.0f, 1.6f});
    plan.Sign({1, 2}, "Pull the lever to open the door; the floor in the doorway opens too.");
    return plan.Build();
}

// 11 x 9 tiles: the door's cells are trap doors on one beat.
MapBuilder BuildTDSimpleDoorOverlap() {
    FloorPlan plan = RoomWithDoor("p2_TDSimpleDoorOverlap", 11, 9, 5);
    plan.Spawn({1, 1}).Exit({9, 4});
    plan.TrapDoors(Line({5, 3}, {5, 5}), {0.0f, 1.0f, 1.2f});
    return plan.Build();
}

// 11 x 9 tiles: three rows of three trap doors across the doorway, each row on its own beat.
MapBuilder BuildSimpleDoorOverlap3Row3TD() {
    FloorPlan plan = RoomWithDoor("p2_SimpleDoorOverlap3Row3TD", 11, 9, 5);
    plan.Spawn({1, 4}).Exit({9, 4});
    for (uint32_t i = 0; i < 3; ++i) {
        plan.TrapDoors(Line({4, 3 + i}, {6, 3 + i}), {0.5f * static_cast<float>(i), 0.8f, 1.2f});
    }
    return plan.Build();
}

// 9 x 9 tiles: the doorway's doors and those before and after it take turns.
MapBuilder BuildSimpleOverlapAltPattern() {
    FloorPlan plan = RoomWithDoor("p2_SimpleOverlapAltPattern", 9, 9, 4);
    plan.Spawn({2, 5}).Exit({6, 4});
    plan.TrapDoorsInTurn({Line({4, 3}, {4, 5}), Line({3, 3}, {3, 5})}, {0.0f, 0.8f, 0.4f});
    plan.TrapDoorsInTurn({Line({5, 3}, {5, 5})}, {0.4f, 0.8f, 0.4f});
    return plan.Build();
}

// 13 x 9 tiles: the gallery again, with spikes in front of the pictures.
MapBuilder BuildPictureRoomSpike() {
    FloorPlan plan("p2_PictureRoomSpike", 13, 9, kPhase);
    plan.Spawn({1, 1}).Exit({11, 7});
    plan.Sign({2, 1}, "Spikes stand up a moment after you step on them: keep walking.");
    plan.Walls({{3, 3}, {4, 3}, {7, 3}, {8, 3}, {3, 5}, {4, 5}, {7, 5}, {8, 5}});
    plan.Spikes(Line({1, 2}, {11, 2}));
    plan.Spikes(Line({1, 6}, {11, 6}));
    plan.Coin({6, 4});
    return plan.Build();
}

// 9 x 8 tiles: the room's floor between the spawn and the exit is spikes.
MapBuilder BuildRoomWithAllSpikeTraps() {
    FloorPlan plan("p2_RoomWithAllSpikeTraps", 9, 8, kPhase);
    plan.Spawn({4, 1}).Exit({4, 6});
    for (uint32_t row = 2; row <= 5; ++row) {
        plan.Spikes(Across(row, 9));
    }
    return plan.Build();
}

// 9 x 9 tiles: a row of trap doors, a row of spikes and a row of trap doors, with safe rows
// between.
MapBuilder BuildTDSpikeTDRow() {
    FloorPlan plan("p2_TDSpikeTDRow", 9, 9, kPhase);
    plan.Spawn({4, 1}).Exit({4, 7});
    plan.TrapDoors(Across(2, 9), {0.0f, 1.0f, 1.2f});
    plan.Spikes(Across(4, 9));
    plan.TrapDoors(Across(6, 9), {1.2f, 1.0f, 1.2f});
    return plan.Build();
}

// 16 x 5 tiles: a long row of floor with two spike cells on it.
MapBuilder BuildLongRowTwoUnsafeSpots() {
    FloorPlan plan("p2_LongRowTwoUnsafeSpots", 16, 5, kPhase);
    plan.Spawn({1, 2}).Exit({14, 2});
    plan.Walls(Line({1, 1}, {14, 1})).Walls(Line({1, 3}, {14, 3}));
    plan.Spikes({{5, 2}});
    plan.Spikes({{10, 2}});
    plan.Coin({13, 2});
    return plan.Build();
}

// 7 x 9 tiles: a chequered field of spikes and trap doors on one beat.
MapBuilder BuildCheckerSpikeTrapDoor() {
    FloorPlan plan("p2_CheckerSpikeTrapDoor", 7, 9, kPhase);
    plan.Spawn({3, 1}).Exit({3, 7});
    std::vector<Spot> spikes;
    std::vector<Spot> doors;
    for (Spot cell : Block({1, 2}, 5, 5)) {
        ((cell.column + cell.row) % 2 == 0 ? spikes : doors).push_back(cell);
    }
    plan.Spikes(spikes);
    plan.TrapDoors(doors, {0.6f, 0.6f, 1.6f});
    return plan.Build();
}

// 11 x 7 tiles: out to the coin past three islands of spikes and back to the exit beside the
// spawn.
MapBuilder BuildForwardAndBackWithThreeSpikeIslands() {
    FloorPlan plan("p2_ForwardAndBackWithThreeSpikeIslands", 11, 7, kPhase);
    plan.Spawn({1, 3}).Exit({1, 5}).Coin({9, 3});
    plan.Spikes(Block({2, 2}, 2, 3));
    plan.Spikes(Block({5, 2}, 1, 3));
    plan.Spikes(Block({7, 2}, 2, 3));
    return plan.Build();
}

// 11 x 7 tiles: trap doors, two spike cells with a safe cell to wait on between them, and
// trap doors again.
MapBuilder BuildTDTwoSpikeMiddleWait() {
    FloorPlan plan("p2_TDTwoSpikeMiddleWait", 11, 7, kPhase);
    plan.Spawn({1, 3}).Exit({9, 3});
    plan.Walls(Line({1, 2}, {9, 2})).Walls(Line({1, 4}, {9, 4}));
    plan.TrapDoors(Line({2, 3}, {3, 3}), {0.0f, 1.0f, 1.2f});
    plan.Spikes({{4, 3}});
    plan.Spikes({{6, 3}});
    plan.TrapDoors(Line({7, 3}, {8, 3}), {1.0f, 1.0f, 1.2f});
    return plan.Build();
}

// 13 x 7 tiles: three chunks of trap doors with spikes in the middle chunk.
MapBuilder BuildThreeChunkMiddleSpike() {
    FloorPlan plan("p2_ThreeChunkMiddleSpike", 13, 7, kPhase);
    plan.Spawn({1, 3}).Exit({11, 3});
    plan.TrapDoors(Block({2, 1}, 2, 5), {0.0f, 1.0f, 1.2f});
    plan.Spikes(Block({5, 1}, 3, 5));
    plan.TrapDoors(Block({9, 1}, 2, 5), {1.6f, 1.0f, 1.2f});
    return plan.Build();
}

// A corridor with columns of spikes, out to the coin at its end and back to the exit by the
// spawn; spikes set off on the way out may still stand on the way back.
FloorPlan SpikeBackAndForth(const char* name, float delay) {
    FloorPlan plan(name, 14, 5, kPhase);
    plan.Spawn({1, 2}).Exit({1, 3}).Coin({12, 2});
    std::vector<std::vector<Spot>> columns;
    for (uint32_t column = 3; column <= 10; column += 2) {
        columns.push_back(Line({column, 1}, {column, 3}));
    }
    plan.Walls({{2, 3}});
    for (const std::vector<Spot>& column : columns) {
        plan.Spikes(column, delay, 1.2f, 0.4f);
    }
    return plan;
}

MapBuilder BuildSpikeBackAndForthPractice() {
    return SpikeBackAndForth("p2_SpikeBackAndForthPractice", 0.6f).Build();
}

MapBuilder BuildSpikeBackAndForth() {
    return SpikeBackAndForth("p2_SpikeBackAndForth", 0.4f).Build();
}

// 13 x 5 tiles: a conveyor run to the exit, with holes along its sides.
MapBuilder BuildSimpleConveyor1() {
    FloorPlan plan("p2_SimpleConveyor1", 13, 5, kPhase);
    plan.Spawn({1, 2}).Exit({11, 2});
    plan.Conveyors(Line({2, 2}, {10, 2}), Push::Right);
    plan.Holes(Line({4, 1}, {8, 1})).Holes(Line({4, 3}, {8, 3}));
    plan.Sign({1, 3}, "Conveyors carry you along: walk with them, or against them.");
    return plan.Build();
}

// 10 x 7 tiles: a gallery of three rooms; each room's lever opens the door to the next.
MapBuilder BuildLeverGallery() {
    FloorPlan plan("p2_LeverGallery", 10, 7, kPhase);
    plan.Spawn({1, 3}).Exit({8, 3});
    for (uint32_t wall : {3u, 6u}) {
        plan.Walls({{wall, 1}, {wall, 5}});
    }
    plan.LeverAndDoor({2, 1}, {3, 2});
    plan.LeverAndDoor({5, 5}, {6, 2});
    return plan.Build();
}

// 9 x 9 tiles: two rows of trap doors, each with a platform floating along it, one rightward
// and one leftward; the walls leave one cell to step over each row from, so the player waits
// for the platform to pass.
MapBuilder BuildTwoRowsFloatingPlatform() {
    FloorPlan plan("p2_TwoRowsFloatingPlatform", 9, 9, kPhase);
    plan.Spawn({4, 1}).Exit({4, 7});
    plan.Walls(Line({2, 2}, {7, 2})).Walls(Line({1, 6}, {3, 6})).Walls(Line({5, 6}, {7, 6}));
    plan.FloatingPlatform(Across(3, 9), 0.5f);
    plan.FloatingPlatform(Line({7, 5}, {1, 5}), 0.5f);
    plan.Sign({3, 1}, "Only the tile the platform floats over holds: step on as it passes.");
    return plan.Build();
}

// 9 x 7 tiles: holes round a merry-go-round, which carries the player from the spawn up its
// left side and along its top to the gap in the wall where the exit is.
MapBuilder BuildSimpleMerryGoRound() {
    FloorPlan plan("p2_SimpleMerryGoRound", 9, 7, kPhase);
    plan.Spawn({1, 3}).Exit({5, 5});
    plan.MerryGoRound({3, 3}, 3, 1);
    plan.Holes(Line({1, 1}, {7, 1})).Holes(Line({7, 2}, {7, 4})).Holes({{1, 2}});
    plan.Walls(Line({1, 5}, {4, 5})).Walls(Line({6, 5}, {7, 5}));
    plan.Sign({1, 4}, "The merry-go-round turns like a clock's hands: ride it round.");
    return plan.Build();
}

// 11 x 7 tiles: a conveyor zigzagging up the room, each run pushing the way it goes, with a
// trap door in each bend; each door opens just before the player comes off the run.
MapBuilder BuildConveyorZigZagWithTD() {
    FloorPlan plan("p2_ConveyorZigZagWithTD", 11, 7, kPhase);
    plan.Spawn({1, 1}).Exit({9, 5});
    plan.Walls(Line({1, 2}, {8, 2})).Walls(Line({2, 4}, {9, 4}));
    plan.Conveyors(Line({2, 1}, {8, 1}), Push::Right);
    plan.Conveyors(Line({8, 3}, {2, 3}), Push::Left);
    plan.Conveyors(Line({2, 5}, {8, 5}), Push::Right);
    plan.TrapDoors({{9, 2}}, {1.1f, 0.7f, 1.5f});
    plan.TrapDoors({{1, 4}}, {4.75f, 0.7f, 1.5f});
    return plan.Build();
}

// 15 x 9 tiles: a merry-go-round with a ledge along each side, the ledges parted by walls at
// the corners, so the player rides the merry-go-round from one to the next; the lever on each
// ledge opens one of the four doors between the far ledge and the exit.
MapBuilder BuildMerryGoRound4Switches() {
    FloorPlan plan("p2_MerryGoRound4Switches", 15, 9, kPhase);
    plan.Spawn({5, 1}).Exit({13, 4});
    plan.MerryGoRound({3, 3}, 3, 3);
    plan.Walls({{1, 1}, {7, 1}, {1, 7}, {7, 7}});
    plan.Walls(Line({8, 1}, {8, 3})).Walls(Line({8, 5}, {8, 7}));
    for (uint32_t column = 9; column <= 12; ++column) {
        plan.Walls(Line({column, 1}, {column, 2})).Walls(Line({column, 6}, {column, 7}));
    }
    // In the order the merry-go-round carries the player round.
    plan.LeverAndDoor({3, 1}, {9, 3});
    plan.LeverAndDoor({1, 4}, {10, 3});
    plan.LeverAndDoor({4, 7}, {11, 3});
    plan.LeverAndDoor({7, 6}, {12, 3});
    plan.Sign({6, 1}, "Each lever opens one door: ride the merry-go-round to the next ledge.");
    return plan.Build();
}

// 13 x 13 tiles: two conveyors crossing in walled corridors, the rightward one from the
// spawn and the upward one to the exit. They meet in a small square whose centre and corners
// are trap doors on one beat, with still floor between to wait on and a coin beside the centre.
MapBuilder BuildConveyorCrossTDAtCenter() {
    FloorPlan plan("p2_ConveyorCrossTDAtCenter", 13, 13, kPhase);
    plan.Spawn({1, 6}).Exit({6, 11}).Coin({6, 5});
    std::vector<Spot> walls;
    for (Spot cell : Block({1, 1}, 11, 11)) {
        const bool square = cell.column >= 5 && cell.column <= 7 && cell.row >= 5 && cell.row <= 7;
        if (!square && cell.column != 6 && cell.row != 6) {
            walls.push_back(cell);
        }
    }
    plan.Walls(walls);
    plan.Conveyors(Line({2, 6}, {4, 6}), Push::Right).Conveyors(Line({8, 6}, {10, 6}), Push::Right);
    plan.Conveyors(Line({6, 2}, {6, 4}), Push::Up).Conveyors(Line({6, 8}, {6, 10}), Push::Up);
    plan.TrapDoors({{6, 6}, {5, 5}, {7, 5}, {5, 7}, {7, 7}}, {0.0f, 0.8f, 1.2f});
    return plan.Build();
}

// 13 x 9 tiles: a conveyor from the spawn over holes forks up and down round a block of wall;
// each branch runs into a stretch of trap doors of its own beat before the two meet at the
// exit.
MapBuilder BuildConveyorForkedIntoTD() {
    FloorPlan plan("p2_ConveyorForkedIntoTD", 13, 9, kPhase);
    plan.Spawn({1, 4}).Exit({11, 4});
    plan.Walls(Block({7, 3}, 4, 3)).Holes(Line({6, 1}, {11, 1})).Holes(Line({6, 7}, {11, 7}));
    plan.Holes(Block({2, 1}, 4, 3)).Holes(Block({2, 5}, 4, 3));
    plan.Conveyors(Line({2, 4}, {5, 4}), Push::Right);
    plan.Conveyors({{6, 5}}, Push::Up).Conveyors({{6, 3}}, Push::Down);
    plan.Conveyors(Line({6, 6}, {8, 6}), Push::Right).Conveyors(Line({6, 2}, {8, 2}), Push::Right);
    plan.TrapDoors(Line({9, 6}, {10, 6}), {0.0f, 1.0f, 1.2f});
    plan.TrapDoors(Line({9, 2}, {10, 2}), {1.1f, 1.0f, 1.2f});
    return plan.Build();
}

} // namespace

void AddPhaseTwoFloors(std::map<uint32_t, FloorBuilder>& floors) {
    floors[25] = BuildTwoRowsAlternate;
    floors[26] = BuildTwoRowsFloatingPlatform;
    floors[27] = BuildLongRowTwoSafeSpots;
    floors[28] = BuildTDOverlapPractice;
    floors[29] = BuildTDSimpleDoorOverlap;
    floors[30] = BuildSimpleDoorOverlap3Row3TD;
    floors[31] = BuildSimpleOverlapAltPattern;
    floors[32] = BuildPictureRoomSpike;
    floors[33] = BuildRoomWithAllSpikeTraps;
    floors[34] = BuildTDSpikeTDRow;
    floors[35] = BuildLongRowTwoUnsafeSpots;
    floors[36] = BuildCheckerSpikeTrapDoor;
    floors[37] = BuildForwardAndBackWithThreeSpikeIslands;
    floors[38] = BuildTDTwoSpikeMiddleWait;
    floors[39] = BuildThreeChunkMiddleSpike;
    floors[40] = BuildSpikeBackAndForthPractice;
    floors[41] = BuildSpikeBackAndForth;
    floors[42] = BuildSimpleMerryGoRound;
    floors[43] = BuildSimpleConveyor1;
    floors[44] = BuildConveyorZigZagWithTD;
    floors[45] = BuildLeverGallery;
    floors[46] = BuildMerryGoRound4Switches;
    floors[47] = BuildConveyorCrossTDAtCenter;
    floors[48] = BuildConveyorForkedIntoTD;
}

} // namespace Zaro
