// The story's boss floors, one at the end of each phase: the boss wakes as the floor starts and
// adds a scenario each phase; beaten, it opens the door to the exit.
#include "content/floors/BossArena.h"
#include "content/floors/FloorPlan.h"
#include "content/floors/StoryFloors.h"

namespace Zaro {

namespace {

// 16 x 8 tiles, one screen: the boss's room, the exit behind a door in its right wall; the
// boss's eyes on the top row, its trap field across the middle.
constexpr uint32_t kColumns = 16;
constexpr uint32_t kRows = 8;
constexpr Spot kLeftEye{5, 6};
constexpr Spot kExitDoor{13, 1};

FloorPlan BossRoom(const char* name, uint32_t phase) {
    FloorPlan plan(name, kColumns, kRows, phase);
    plan.Spawn({2, 1}).Exit({14, 2});
    plan.Walls(Line({13, 4}, {13, kRows - 2}));
    return plan;
}

BossArena Fight(uint32_t phase, uint8_t health) {
    BossArena arena(phase, health);
    arena.Boss(kLeftEye, Block({1, 1}, 12, kRows - 2));
    arena.TrapField(Block({3, 3}, 8, 2));
    arena.ExitDoor(kExitDoor);
    return arena;
}

// From the second phase on, cannons over the ends of the trap field fire down their columns,
// the outer and the inner pair taking turns.
void AddCannons(BossArena& arena) {
    arena.Cannons({{3, kRows - 2}, {4, kRows - 2}, {10, kRows - 2}, {9, kRows - 2}});
}

// From the third phase on, the large spawner's field runs down both sides of the room.
void AddSideFields(BossArena& arena) {
    std::vector<Spot> sides = Block({1, 1}, 2, kRows - 2);
    const std::vector<Spot> right = Block({11, 1}, 2, kRows - 2);
    sides.insert(sides.end(), right.begin(), right.end());
    arena.LargeField(sides);
}

MapBuilder Build(const FloorPlan& plan, const BossArena& arena) {
    MapBuilder builder = plan.Build();
    arena.AddTo(builder);
    return builder;
}

// The first fight: trap doors and bombs only.
MapBuilder BuildBossSinglePhase() {
    FloorPlan plan = BossRoom("p1_BossSinglePhase", 1);
    plan.Sign({1, 2}, "Its eyes are deadly. Cross its trap doors while they are shut, and "
                      "let its bombs fall in when they open.");
    return Build(plan, Fight(1, 3));
}

// Its cannons join in between two rounds of bombs.
MapBuilder BuildBossDoublePhase() {
    FloorPlan plan = BossRoom("p2_BossDoublePhase", 2);
    BossArena arena = Fight(2, 4);
    AddCannons(arena);
    return Build(plan, arena);
}

// The large spawner joins in after the cannons: trap doors, spikes and vortices spring up down
// both sides of the room while the boss watches.
MapBuilder BuildBossTriplePhase() {
    FloorPlan plan = BossRoom("p3_BossTriplePhase", 3);
    BossArena arena = Fight(3, 4);
    AddCannons(arena);
    AddSideFields(arena);
    return Build(plan, arena);
}

// The last fight: the arms come last, one over each half of the trap field, which narrows to
// one row and springs spikes among its trap doors. An arm follows a player who steps onto its
// half and slams down where the player stood; led onto standing spikes, it hurts the boss.
MapBuilder BuildBossQuadPhase() {
    FloorPlan plan = BossRoom("p4_BossQuadPhase", 4);
    BossArena arena = Fight(4, 3);
    arena.TrapField(Line({3, 3}, {10, 3}));
    AddCannons(arena);
    AddSideFields(arena);
    arena.Arms({3, 5}, {10, 5}, Line({3, 3}, {6, 3}), Line({7, 3}, {10, 3}));
    return Build(plan, arena);
}

} // namespace

void AddBossFloors(std::map<uint32_t, FloorBuilder>& floors) {
    floors[24] = BuildBossSinglePhase;
    floors[49] = BuildBossDoublePhase;
    floors[74] = BuildBossTriplePhase;
    floors[99] = BuildBossQuadPhase;
}

} // namespace Zaro
