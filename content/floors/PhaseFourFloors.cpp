// The story's last phase, floors 75 to 98 and the last floor: the galleries of portraits and
// animals, the machine that turns people into animals, cats and turtles on roombas, lines and
// mazes of roombas that kill on contact, and the phases before brought back together.
#include "content/floors/FloorPlan.h"
#include "content/floors/PhaseFourKit.h"
#include "content/floors/StoryFloors.h"

namespace Zaro {

namespace {

constexpr uint32_t kPhase = 4;
namespace K = PhaseFourKind;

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
    dressing.Figure(K::Man, {3, 5}).Figure(K::Woman + K::Mirrored, {6, 5});
    dressing.Figure(K::Grandma, {9, 5}).Figure(K::Teen + K::Mirrored, {10, 4});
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
    dressing.Figure(K::Turtle, {2, 4}).Figure(K::Rabbit + K::Mirrored, {5, 4});
    dressing.Figure(K::Chicken, {9, 4}).Figure(K::Hamsters, {10, 5});
    return builder;
}

// 12 x 9 tiles: the transform machine on its plinth at the top, a queue of people on the
// right waiting their turn and the animals it made on the left; the way runs below, over
// two rows of trap doors that take turns.
MapBuilder BuildHumanTransformation() {
    FloorPlan plan("p4_HumanTransformation", 12, 9, kPhase);
    plan.Spawn({1, 1}).Exit({10, 1});
    plan.Walls(Block({4, 5}, 4, 2));
    plan.TrapDoorsInTurn({Line({4, 1}, {4, 3}), Line({7, 1}, {7, 3})}, {0.0f, 0.8f, 0.4f});
    plan.Sign({2, 1}, "They go in as people and come out as animals.");
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    dressing.Machine({4, 5});
    dressing.Figure(K::Man + K::Mirrored, {8, 5}).Figure(K::Girl + K::Mirrored, {9, 5});
    dressing.Figure(K::Baby + K::Mirrored, {10, 6});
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

} // namespace

void AddPhaseFourFloors(std::map<uint32_t, FloorBuilder>& floors) {
    floors[75] = BuildHuntingtonPortraits;
    floors[76] = BuildAnimalGallery;
    floors[77] = BuildHumanTransformation;
    floors[78] = BuildRandomCatsRoombas;
    floors[79] = BuildLinesOfTurtles;
}

} // namespace Zaro
