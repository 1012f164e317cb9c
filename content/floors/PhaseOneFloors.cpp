// The story's first phase, floors 0 to 24: holes, trap doors and long runs. The first floors
// teach the keys and the tap; then rows of trap doors, timed alike, in turn or in patterns,
// and long runs over them; the phase ends with the boss.
#include "content/floors/FloorPlan.h"
#include "content/floors/ShippedFloors.h"
#include "content/floors/StoryFloors.h"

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

} // namespace

void AddPhaseOneFloors(std::map<uint32_t, FloorBuilder>& floors) {
    floors[0] = BuildLobby;
    floors[1] = BuildRoomWithWalls;
    floors[2] = BuildEmptyRoomWithHoles;
    floors[24] = BuildBossSinglePhase;
}

} // namespace Zaro
