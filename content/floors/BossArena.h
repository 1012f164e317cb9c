#pragma once

#include "content/floors/FloorPlan.h"
#include "content/floors/MapBuilder.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// How long each part of a boss's round lasts, in seconds.
struct BossTimes {
    // At the start of every scenario, before it acts.
    float idle = 1.5f;
    // The bomb phase of the first scenario; it ends early once `minSpawn` has passed and the
    // trap field has run out.
    float spawner = 6.0f;
    float minSpawn = 3.0f;
    float cannons = 6.0f;
    float largeSpawner = 5.0f;
    float arms = 8.0f;
};

// The fight of a boss floor, laid over a floor plan's room: the boss at the top with its two
// eyes, which kill, a field of trap doors that it lets spring up while it drops bombs on a
// player crossing the field (a bomb that falls into an open trap door hurts it), and, from its
// second phase on, its cannons, its large trap spawner and its two arms. The floor wakes it as
// it starts; beaten, it opens the door to the exit. Its traps are numbered from 100, clear of
// the plan's own.
class BossArena {
public:
    // The boss of story phase `phase` (1 to 4) cycles through the scenarios 1 to `phase`.
    BossArena(uint32_t phase, uint8_t health, BossTimes times = {});

    // The eyes sit on `leftEye` and three cells to its right; `room` is where a player keeps
    // the fight going (the boss waits while nobody is there).
    BossArena& Boss(Spot leftEye, const std::vector<Spot>& room);
    // Where the trap doors spring up and the bombs fall: a bomb falls on the cell by which a
    // player came onto the field, two seconds later.
    BossArena& TrapField(const std::vector<Spot>& cells);
    // A cannon over each cell, firing down its column to the bottom wall, on one beat.
    BossArena& Cannons(const std::vector<Spot>& muzzles);
    // Where the large spawner lets trap doors, spikes and vortices spring up.
    BossArena& LargeField(const std::vector<Spot>& cells);
    // Two arms resting over `left` and `right`, each following a player over its reach and
    // slamming down where the player stood; slammed onto standing spikes, an arm hurts the
    // boss.
    BossArena& Arms(Spot left, Spot right, const std::vector<Spot>& leftReach,
                    const std::vector<Spot>& rightReach);
    // The side door over three cells of a wall column, from `foot` up, that opens when the
    // boss is beaten. Its cells must be left free of walls.
    BossArena& ExitDoor(Spot foot);

    // Adds the fight to the map of the plan it was laid over.
    void AddTo(MapBuilder& builder) const;

private:
    uint32_t m_phase;
    uint8_t m_health;
    BossTimes m_times;
    Spot m_leftEye{1, 1};
    std::vector<Spot> m_room;
    std::vector<Spot> m_trapField;
    std::vector<Spot> m_cannons;
    std::vector<Spot> m_largeField;
    Spot m_leftArm{1, 1};
    Spot m_rightArm{1, 1};
    std::vector<Spot> m_leftReach;
    std::vector<Spot> m_rightReach;
    Spot m_exitDoor{1, 1};
};

} // namespace Zaro
