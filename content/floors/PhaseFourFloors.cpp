// The story's last phase, floors 75 to 98 and the last floor: the galleries of portraits and
// animals, the machine that turns people into animals, cats and turtles on roombas, lines and
// mazes of roombas that kill on contact, and the phases before brought back together.
#include "content/floors/FloorPlan.h"
#include "content/floors/PhaseFourKit.h"
#include "content/floors/StoryFloors.h"

#include <string>
#include <vector>

namespace Zaro {

namespace {

constexpr uint32_t kPhase = 4;
namespace K = ElementKind;

// A floor drawn as rows of characters, the top row first: '#' a wall, 'S' the spawn, 'E' the
// exit, 'o' a coin; anything else is floor. The picture gives the room's size, border included.
FloorPlan Drawn(const char* name, const std::vector<std::string>& picture) {
    const auto rows = static_cast<uint32_t>(picture.size());
    const auto columns = static_cast<uint32_t>(picture.front().size());
    FloorPlan plan(name, columns, rows, kPhase);
    for (uint32_t line = 0; line < rows; ++line) {
        const uint32_t row = rows - 1 - line;
        for (uint32_t column = 0; column < columns; ++column) {
            switch (picture[line].at(column)) {
            case '#':
                plan.Walls({{column, row}});
                break;
            case 'S':
                plan.Spawn({column, row});
                break;
            case 'E':
                plan.Exit({column, row});
                break;
            case 'o':
                plan.Coin({column, row});
                break;
            default:
                break;
            }
        }
    }
    return plan;
}

// 12 x 7 tiles: a gallery of portraits along the top wall, their visitors standing before
// them, and the floor under the second and third portraits opening in turn.
MapBuilder BuildHuntingtonPortraits() {
    FloorPlan plan("p4_HuntingtonPortraits", 12, 7, kPhase);
    plan.Spawn({1, 2}).Exit({10, 2});
    plan.TrapDoorsInTurn({Line({4, 1}, {4, 3}), Line({7, 1}, {7, 3})}, {0.0f, 0.8f, 0.4f});
    plan.Sign({2, 2}, "The portraits of the family that owned this place. Don't linger.");
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    dressing.Portrait(K::SnakePortrait, {2, 6}).Portrait(K::ShouldersPortrait, {5, 6});
    dressing.Portrait(K::SnakePortrait, {8, 6});
    dressing.Figure(K::Man, {3, 5}).Figure(K::Woman + kMirrored, {6, 5});
    dressing.Figure(K::Grandma, {9, 5}).Figure(K::Teen + kMirrored, {10, 4});
    return builder;
}

// 12 x 8 tiles: cages along the top wall and animals loose on the floor, spikes between them
// and the exit.
MapBuilder BuildAnimalGallery() {
    FloorPlan plan("p4_AnimalGallery", 12, 8, kPhase);
    plan.Spawn({1, 2}).Exit({10, 2});
    plan.Walls(Block({2, 6}, 2, 1)).Walls(Block({5, 6}, 2, 1)).Walls(Block({8, 6}, 2, 1));
    plan.Spikes(Line({4, 1}, {4, 3}));
    plan.Spikes(Line({7, 1}, {7, 3}));
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    dressing.Cage(K::BigCage, {2, 6}).Cage(K::SmallCage, {5, 6}).Cage(K::BigCage, {8, 6});
    dressing.Figure(K::Turtle, {2, 4}).Figure(K::Rabbit + kMirrored, {5, 4});
    dressing.Figure(K::Chicken, {9, 4}).Figure(K::Hamsters, {10, 5});
    return builder;
}

// 12 x 9 tiles: the transform machine on its plinth at the top, a queue of people on the
// right waiting their turn and the animals it made on the left; the way runs below, over
// two rows of trap doors that take turns.
MapBuilder BuildHumanTransformation() {
    FloorPlan plan("p4_HumanTransformation", 12, 9, kPhase);
    plan.Spawn({1, 1}).Exit({10, 1});
    plan.Walls(Block({1, 5}, 10, 3));
    plan.TrapDoorsInTurn({Line({4, 1}, {4, 3}), Line({7, 1}, {7, 3})}, {0.0f, 0.8f, 0.4f});
    plan.Sign({2, 1}, "They go in as people and come out as animals.");
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    dressing.Machine({4, 5});
    dressing.Figure(K::Man + kMirrored, {8, 5}).Figure(K::Girl + kMirrored, {9, 5});
    dressing.Figure(K::Baby + kMirrored, {10, 6});
    dressing.Figure(K::Monkey, {3, 5}).Figure(K::Fish, {2, 6}).Figure(K::Chicken, {1, 5});
    return builder;
}

// 11 x 8 tiles: cats ride roombas that wander the room at random; touching one is the end.
MapBuilder BuildRandomCatsRoombas() {
    FloorPlan plan("p4_RandomCatsRoombas", 11, 8, kPhase);
    plan.Spawn({1, 1}).Exit({9, 6});
    plan.Sign({2, 1}, "The cats have taken the roombas. Keep out of their way.");
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    dressing.Wanderer({5, 3}).Wanderer({3, 5}).Wanderer({8, 2});
    return builder;
}

// 13 x 7 tiles: three lines of turtles on roombas sweep up and down across the way.
MapBuilder BuildLinesOfTurtles() {
    FloorPlan plan("p4_LinesOfTurtles", 13, 7, kPhase);
    plan.Spawn({1, 3}).Exit({11, 3});
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    for (uint32_t column : {3u, 6u, 9u}) {
        dressing.Patrol(K::TurtleRoomba, {{column, 1}, {column, 5}}, 0.6f);
    }
    return builder;
}

// 15 x 9 tiles: three rooms in a row, each crossed by a line of roombas; a lever in each of
// the first two opens the door to the next.
MapBuilder BuildLinesOfSteerablesWithSwitches() {
    FloorPlan plan = Drawn("p4_LinesOfSteerablesWithSwitches", {
                                                                   "###############",
                                                                   "#....#....#...#",
                                                                   "#....#....#...#",
                                                                   "#.............#",
                                                                   "#S............#",
                                                                   "#.............#",
                                                                   "#....#....#...#",
                                                                   "#....#....#...#",
                                                                   "###############",
                                                               });
    plan.Exit({12, 4});
    plan.LeverAndDoor({3, 7}, {5, 3});
    plan.LeverAndDoor({8, 1}, {10, 3});
    plan.Sign({1, 3}, "Pull the lever, then mind the roombas on your way to the door.");
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    for (uint32_t column : {3u, 4u}) {
        dressing.Patrol(K::TurtleRoomba, {{column, 1}, {column, 6}}, 0.5f);
    }
    for (uint32_t row : {3u, 4u, 5u}) {
        dressing.Patrol(K::TurtleRoomba, {{6, row}, {9, row}}, 0.8f);
    }
    for (uint32_t column : {11u, 13u}) {
        dressing.Patrol(K::TurtleRoomba, {{column, 1}, {column, 7}}, 0.4f);
    }
    return builder;
}

// 13 x 9 tiles: the exit in a box whose walls are roombas going round it; the floor on the
// way there plays notes under your feet.
MapBuilder BuildSteerableBoxWithMusic() {
    FloorPlan plan("p4_SteerableBoxWithMusic", 13, 9, kPhase);
    plan.Spawn({1, 1}).Exit({6, 4});
    plan.Sign({2, 1}, "Step through the ring when a gap comes round.");
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    dressing.Notes(Line({2, 1}, {11, 1}));
    dressing.Circuit(K::TurtleRoomba, {{4, 2}, {8, 2}, {8, 6}, {4, 6}});
    dressing.Circuit(K::TurtleRoomba, {{8, 6}, {4, 6}, {4, 2}, {8, 2}});
    return builder;
}

// A wall of roombas `length` cells high from `low` up, sliding `shift` rows up (or down, when
// negative) and back, leaving a gap at one end or the other.
void AddMovingWall(PhaseFourDressing& dressing, uint32_t kind, uint32_t column, uint32_t low,
                   uint32_t length, int shift, float rest) {
    for (uint32_t row = low; row < low + length; ++row) {
        const auto to = static_cast<uint32_t>(static_cast<int>(row) + shift);
        dressing.Patrol(kind, {{column, row}, {column, to}}, rest);
    }
}

// 13 x 9 tiles: three walls of roombas slide up and down, each leaving a gap at one end.
MapBuilder BuildSteerableMovingMaze() {
    FloorPlan plan("p4_SteerableMovingMaze", 13, 9, kPhase);
    plan.Spawn({1, 4}).Exit({11, 4});
    plan.Sign({1, 5}, "The walls move. Slip through where they are not.");
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    AddMovingWall(dressing, K::FishRoomba, 3, 1, 3, 4, 0.8f);
    AddMovingWall(dressing, K::MonkeyRoomba, 6, 1, 3, 4, 0.6f);
    AddMovingWall(dressing, K::TurtleRoomba, 9, 1, 3, 4, 0.4f);
    return builder;
}

// 15 x 9 tiles: five walls of roombas between fixed wall stubs, the coin behind the fourth.
MapBuilder BuildSteerableMovingMaze2() {
    FloorPlan plan = Drawn("p4_SteerableMovingMaze2", {
                                                          "###############",
                                                          "#.#.#.#.#.#.#.#",
                                                          "#.............#",
                                                          "#.............#",
                                                          "#S...........E#",
                                                          "#.............#",
                                                          "#.............#",
                                                          "#.#.#.#.#.#.#.#",
                                                          "###############",
                                                      });
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    AddMovingWall(dressing, K::MonkeyRoomba, 3, 1, 3, 4, 0.6f);
    AddMovingWall(dressing, K::MonkeyRoomba, 5, 5, 3, -4, 0.6f);
    AddMovingWall(dressing, K::TurtleRoomba, 7, 1, 3, 4, 0.5f);
    AddMovingWall(dressing, K::FishRoomba, 9, 5, 3, -4, 0.7f);
    AddMovingWall(dressing, K::TurtleRoomba, 11, 1, 3, 4, 0.3f);
    return builder;
}

// 14 x 9 tiles: a field of roombas going up and down, each a little behind the one before, so
// that together they roll like a wave.
MapBuilder BuildSteerableMaze3Wavy() {
    FloorPlan plan("p4_SteerableMaze3Wavy", 14, 9, kPhase);
    plan.Spawn({1, 4}).Exit({12, 4});
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    const uint32_t starts[] = {1, 2, 4, 6, 7, 6, 4, 2};
    for (uint32_t i = 0; i < 8; ++i) {
        const uint32_t column = 3 + i;
        dressing.Circuit(K::MonkeyRoomba, {{column, starts[i]}, {column, 7}, {column, 1}});
    }
    return builder;
}

// 11 x 10 tiles: an S of three corridors two cells high, roombas going back and forth across
// each, and spikes in the turns between them.
MapBuilder BuildSteerableSWithSpike() {
    FloorPlan plan = Drawn("p4_SteerableSWithSpike", {
                                                         "###########",
                                                         "#........E#",
                                                         "#.........#",
                                                         "#..########",
                                                         "#.........#",
                                                         "#.........#",
                                                         "########..#",
                                                         "#.........#",
                                                         "#S........#",
                                                         "###########",
                                                     });
    plan.Spikes(Line({8, 3}, {9, 3})).Spikes(Line({1, 6}, {2, 6}));
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    dressing.Patrol(K::TurtleRoomba, {{4, 1}, {4, 2}}, 0.9f);
    dressing.Patrol(K::TurtleRoomba, {{6, 2}, {6, 1}}, 0.9f);
    dressing.Patrol(K::MonkeyRoomba, {{6, 4}, {6, 5}}, 0.8f);
    dressing.Patrol(K::MonkeyRoomba, {{3, 5}, {3, 4}}, 0.8f);
    dressing.Patrol(K::TurtleRoomba, {{4, 7}, {4, 8}}, 0.7f);
    dressing.Patrol(K::TurtleRoomba, {{7, 8}, {7, 7}}, 0.7f);
    return builder;
}

// 10 x 9 tiles: two lines of roombas with a gap after every roomba flip one cell sideways and
// back, so the gaps flip too; the row between them is safe.
MapBuilder BuildSteerableLineFlipFlop() {
    FloorPlan plan("p4_SteerableLineFlipFlop", 10, 9, kPhase);
    plan.Spawn({4, 1}).Exit({4, 7});
    plan.Sign({5, 1}, "Wait for the gap, then go.");
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    for (uint32_t column : {1u, 3u, 5u, 7u}) {
        dressing.Patrol(K::TurtleRoomba, {{column, 3}, {column + 1, 3}}, 1.0f);
        dressing.Patrol(K::TurtleRoomba, {{column + 1, 5}, {column, 5}}, 1.3f);
    }
    return builder;
}

// 15 x 9 tiles: a corridor three cells high through a hall of notes, then past two vortices
// that pull at whoever crosses the red-green lights beside them.
MapBuilder BuildMusicVortexRGPull() {
    FloorPlan plan = Drawn("p4_MusicVortexRGPull", {
                                                       "###############",
                                                       "#.....#...#...#",
                                                       "#.....#...#...#",
                                                       "#.............#",
                                                       "#S...........E#",
                                                       "#.............#",
                                                       "#.....#...#...#",
                                                       "#.....#...#...#",
                                                       "###############",
                                                   });
    plan.Sign({1, 5}, "Red means stand still. The vortex does not care.");
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    dressing.Notes(Block({2, 1}, 4, 7));
    dressing.RedGreenLights(Block({7, 3}, 3, 3), {0.0f, 1.4f, 1.6f});
    dressing.Vortex({8, 7}, {0.7f, 1.4f, 1.6f}, 200.0f, 90.0f, 40.0f);
    dressing.RedGreenLights(Block({11, 3}, 2, 3), {1.0f, 1.4f, 1.6f});
    dressing.Vortex({12, 1}, {1.7f, 1.4f, 1.6f}, 200.0f, 90.0f, 40.0f);
    return builder;
}

// A corridor one cell high along row 2, `columns` wide.
FloorPlan Corridor(const char* name, uint32_t columns) {
    FloorPlan plan(name, columns, 5, kPhase);
    plan.Spawn({1, 2}).Exit({columns - 2, 2});
    plan.Walls(Line({1, 1}, {columns - 2, 1})).Walls(Line({1, 3}, {columns - 2, 3}));
    return plan;
}

// 17 x 5 tiles: a long row of trap doors in four stretches, each on its own beat, with a safe
// cell to wait on between each and the next.
MapBuilder BuildTDLongRowWithMultiSafeSpotInt() {
    FloorPlan plan = Corridor("p4_TDLongRowWithMultiSafeSpotInt", 17);
    plan.TrapDoors(Line({2, 2}, {4, 2}), {0.0f, 0.9f, 1.5f});
    plan.TrapDoors(Line({6, 2}, {8, 2}), {0.6f, 0.9f, 1.5f});
    plan.TrapDoors(Line({10, 2}, {12, 2}), {1.2f, 0.9f, 1.5f});
    plan.TrapDoors(Line({14, 2}, {14, 2}), {1.8f, 0.9f, 1.5f});
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    dressing.Portrait(K::ShouldersPortrait, {5, 4}).Portrait(K::SnakePortrait, {11, 4});
    return builder;
}

// 15 x 5 tiles: a long row of trap doors whose stretches take turns, the first beat and the
// second, with one safe cell in the middle.
MapBuilder BuildTDLongRowWithSafeSpotInt01() {
    FloorPlan plan = Corridor("p4_TDLongRowWithSafeSpotInt01", 15);
    plan.TrapDoorsInTurn({Line({2, 2}, {3, 2}), Line({4, 2}, {6, 2})}, {0.0f, 0.8f, 0.3f});
    plan.TrapDoorsInTurn({Line({8, 2}, {10, 2}), Line({11, 2}, {12, 2})}, {0.5f, 0.8f, 0.3f});
    return plan.Build();
}

// 11 x 7 tiles: three columns of trap doors on staggered beats, then two columns of spikes.
MapBuilder BuildTDIThreeColTDTwoColSpike() {
    FloorPlan plan("p4_TDIThreeColTDTwoColSpike", 11, 7, kPhase);
    plan.Spawn({1, 3}).Exit({9, 3});
    for (uint32_t i = 0; i < 3; ++i) {
        plan.TrapDoors(Line({2 + i, 1}, {2 + i, 5}), {0.4f * static_cast<float>(i), 0.8f, 1.4f});
    }
    plan.Spikes(Line({6, 1}, {6, 5})).Spikes(Line({7, 1}, {7, 5}));
    return plan.Build();
}

// 13 x 7 tiles: the exit in the middle between two blocks of trap doors; the coin lies past
// the second, so it is forth over both and back over one.
MapBuilder BuildTDITDMidBackForth() {
    FloorPlan plan("p4_TDITDMidBackForth", 13, 7, kPhase);
    plan.Spawn({1, 3}).Exit({6, 5}).Coin({11, 3});
    plan.TrapDoors(Block({3, 1}, 2, 5), {0.0f, 0.9f, 1.3f});
    plan.TrapDoors(Block({8, 1}, 2, 5), {1.1f, 0.9f, 1.3f});
    return plan.Build();
}

// 9 x 7 tiles: an S of three corridors; the first two carry one sequence of trap doors that
// take turns, the last another, each with its own set of safe cells.
MapBuilder BuildLongSTwoSequenceTwoSetsOfSafeSpots() {
    FloorPlan plan = Drawn("p4_LongSTwoSequenceTwoSetsOfSafeSpots", {
                                                                        "#########",
                                                                        "#......E#",
                                                                        "#.#######",
                                                                        "#.......#",
                                                                        "#######.#",
                                                                        "#S......#",
                                                                        "#########",
                                                                    });
    plan.TrapDoorsInTurn({{{2, 1}, {3, 1}}, {{5, 1}, {6, 1}}, {{6, 3}, {5, 3}}},
                         {0.0f, 0.6f, 0.2f});
    plan.TrapDoorsInTurn({{{3, 3}, {2, 3}}, {{2, 5}, {3, 5}}, {{5, 5}}}, {0.3f, 0.6f, 0.2f});
    return plan.Build();
}

// 15 x 9 tiles: four levers open the four doors of the gate to the exit; lanes of roombas run
// across the room between the near bank, the middle and the far bank.
MapBuilder BuildFourSwitchesFrog() {
    FloorPlan plan = Drawn("p4_FourSwitchesFrog", {
                                                      "###############",
                                                      "#........######",
                                                      "#........######",
                                                      "#.............#",
                                                      "#............E#",
                                                      "#.............#",
                                                      "#........######",
                                                      "#S.......######",
                                                      "###############",
                                                  });
    plan.LeverAndDoor({4, 1}, {9, 3});
    plan.LeverAndDoor({2, 7}, {10, 3});
    plan.LeverAndDoor({5, 7}, {11, 3});
    plan.LeverAndDoor({8, 7}, {12, 3});
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    dressing.Patrol(K::TurtleRoomba, {{1, 2}, {8, 2}}, 0.3f);
    dressing.Patrol(K::MonkeyRoomba, {{8, 3}, {1, 3}}, 0.2f);
    dressing.Patrol(K::MonkeyRoomba, {{1, 5}, {8, 5}}, 0.2f);
    dressing.Patrol(K::TurtleRoomba, {{8, 6}, {1, 6}}, 0.3f);
    return builder;
}

// 14 x 9 tiles: a ring of floor round a block, two roombas going round it, a lever in a niche
// off each corner and spikes on the ring; the four levers open the four doors of the gate.
MapBuilder BuildFourLeverSpikeSteerableCircle() {
    FloorPlan plan = Drawn("p4_FourLeverSpikeSteerableCircle", {
                                                                   "##############",
                                                                   "##.###.#######",
                                                                   "##.....#######",
                                                                   "##.###.#.....#",
                                                                   "#S.###......E#",
                                                                   "##.###.#.....#",
                                                                   "##.....#######",
                                                                   "##.###.#######",
                                                                   "##############",
                                                               });
    plan.LeverAndDoor({2, 1}, {8, 3});
    plan.LeverAndDoor({2, 7}, {9, 3});
    plan.LeverAndDoor({6, 7}, {10, 3});
    plan.LeverAndDoor({6, 1}, {11, 3});
    plan.Spikes({{4, 2}}).Spikes({{4, 6}});
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    dressing.Circuit(K::FishRoomba, {{6, 2}, {6, 6}, {2, 6}, {2, 2}});
    dressing.Circuit(K::FishRoomba, {{2, 6}, {2, 2}, {6, 2}, {6, 6}});
    return builder;
}

// 12 x 9 tiles: the lever lies across a band of red-green lights, by a vortex that pulls
// whoever stands still on red.
MapBuilder BuildLeverVortexRGPullPuzzle() {
    FloorPlan plan("p4_LeverVortexRGPullPuzzle", 12, 9, kPhase);
    plan.Spawn({1, 1}).Exit({10, 4});
    plan.Walls(Line({8, 1}, {8, 2})).Walls(Line({8, 6}, {8, 7}));
    plan.LeverAndDoor({4, 7}, {8, 3});
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    dressing.RedGreenLights(Line({1, 4}, {7, 4}), {0.0f, 1.2f, 1.4f});
    dressing.Vortex({6, 6}, {0.6f, 1.2f, 1.4f}, 160.0f, 120.0f, 50.0f);
    return builder;
}

// 14 x 9 tiles: two rooms, each with its lever across a band of red-green lights and its
// vortex; each lever opens the door out of its room.
MapBuilder BuildTwoVortexRGPullLeverPuzzle() {
    FloorPlan plan("p4_TwoVortexRGPullLeverPuzzle", 14, 9, kPhase);
    plan.Spawn({1, 1}).Exit({12, 4});
    for (uint32_t wall : {6u, 11u}) {
        plan.Walls(Line({wall, 1}, {wall, 2})).Walls(Line({wall, 6}, {wall, 7}));
    }
    plan.LeverAndDoor({3, 7}, {6, 3});
    plan.LeverAndDoor({9, 1}, {11, 3});
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    dressing.RedGreenLights(Line({1, 4}, {5, 4}), {0.0f, 1.2f, 1.4f});
    dressing.Vortex({5, 6}, {0.6f, 1.2f, 1.4f}, 160.0f, 120.0f, 50.0f);
    dressing.RedGreenLights(Line({7, 4}, {10, 4}), {0.7f, 1.2f, 1.4f});
    dressing.Vortex({7, 2}, {1.3f, 1.2f, 1.4f}, 160.0f, 120.0f, 50.0f);
    return builder;
}

// 14 x 7 tiles: the lever up in the hall, where roombas hop to and fro; then the conveyor in
// its tube carries you to the door, under red-green lights that kill a rider on red.
MapBuilder BuildSteerableConRGLever() {
    FloorPlan plan = Drawn("p4_SteerableConRGLever", {
                                                         "##############",
                                                         "#..........###",
                                                         "#..........###",
                                                         "#.#########..#",
                                                         "#S..........E#",
                                                         "#.#########..#",
                                                         "##############",
                                                     });
    plan.LeverAndDoor({6, 5}, {11, 1});
    plan.Conveyors(Line({2, 2}, {10, 2}), Push::Right);
    plan.Sign({1, 3}, "Ride the conveyor on green. Red catches riders too.");
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    dressing.RedGreenLights(Line({5, 2}, {7, 2}), {0.0f, 1.0f, 1.6f});
    dressing.Patrol(K::MonkeyRoomba, {{3, 4}, {3, 5}}, 0.7f);
    dressing.Patrol(K::MonkeyRoomba, {{5, 5}, {5, 4}}, 0.7f);
    dressing.Patrol(K::MonkeyRoomba, {{8, 4}, {8, 5}}, 0.7f);
    return builder;
}

// 11 x 7 tiles: an S of three corridors: lines of trap doors on the first, spikes on the
// second and red-green lights on the last.
MapBuilder BuildSTrapLinesTDSpikeRG() {
    FloorPlan plan = Drawn("p4_STrapLinesTDSpikeRG", {
                                                         "###########",
                                                         "#........E#",
                                                         "#.#########",
                                                         "#.........#",
                                                         "#########.#",
                                                         "#S........#",
                                                         "###########",
                                                     });
    for (uint32_t i = 0; i < 3; ++i) {
        plan.TrapDoors({{3 + 2 * i, 1}}, {0.5f * static_cast<float>(i), 0.8f, 1.0f});
    }
    plan.Spikes(Line({7, 3}, {3, 3}));
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    dressing.RedGreenLights(Line({3, 5}, {7, 5}), {0.0f, 1.2f, 1.2f});
    return builder;
}

// 10 x 7 tiles: the last floor. Viz floats in the people jar by the way out, and the people
// the machine did not get stand watching.
MapBuilder BuildTheEnd() {
    FloorPlan plan("p4_TheEnd", 10, 7, kPhase);
    plan.Spawn({1, 3}).Exit({8, 3});
    plan.Walls({{5, 5}});
    plan.Sign({2, 3}, "There she is, in the jar. Nearly out now.");
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    dressing.Jar({5, 5});
    dressing.Figure(K::Man, {2, 5}).Figure(K::Woman, {3, 5}).Figure(K::Girl, {4, 5});
    dressing.Figure(K::Grandma + kMirrored, {6, 5}).Figure(K::Teen + kMirrored, {7, 5});
    dressing.Figure(K::Baby + kMirrored, {8, 5});
    return builder;
}

} // namespace

void AddPhaseFourFloors(std::map<uint32_t, FloorBuilder>& floors) {
    floors[75] = BuildHuntingtonPortraits;
    floors[76] = BuildAnimalGallery;
    floors[77] = BuildHumanTransformation;
    floors[78] = BuildRandomCatsRoombas;
    floors[79] = BuildLinesOfTurtles;
    floors[80] = BuildLinesOfSteerablesWithSwitches;
    floors[81] = BuildSteerableBoxWithMusic;
    floors[82] = BuildSteerableMovingMaze;
    floors[83] = BuildSteerableMovingMaze2;
    floors[84] = BuildSteerableMaze3Wavy;
    floors[85] = BuildSteerableSWithSpike;
    floors[86] = BuildSteerableLineFlipFlop;
    floors[87] = BuildMusicVortexRGPull;
    floors[88] = BuildTDLongRowWithMultiSafeSpotInt;
    floors[89] = BuildTDLongRowWithSafeSpotInt01;
    floors[90] = BuildTDIThreeColTDTwoColSpike;
    floors[91] = BuildTDITDMidBackForth;
    floors[92] = BuildLongSTwoSequenceTwoSetsOfSafeSpots;
    floors[93] = BuildFourSwitchesFrog;
    floors[94] = BuildFourLeverSpikeSteerableCircle;
    floors[95] = BuildLeverVortexRGPullPuzzle;
    floors[96] = BuildTwoVortexRGPullLeverPuzzle;
    floors[97] = BuildSteerableConRGLever;
    floors[98] = BuildSTrapLinesTDSpikeRG;
    floors[100] = BuildTheEnd;
}

} // namespace Zaro
