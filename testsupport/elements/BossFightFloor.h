#pragma once

#include "foundation/geometry/Point.h"
#include "content/floors/MapBuilder.h"

#include <cstdint>
#include <set>

namespace Zaro::Testing {

// The boss floors of scripted fights, one for each highest scenario, that BuildBossFightFloor
// writes for fights, probes and fuzz seeds (the boss floor of whole games on the session is
// testsupport/level/BossFloor). Each is laid out so that a script can tell where its players
// are safe and where the traps will be, whatever the spawners draw. A 24 x 24 floor of
// 16-pixel tiles:
// - the boss on a block of six cells with its hit cells in the lower row, a seat and a rest
//   cell for the players in the upper one;
// - the small spawner over a block of 4 x 3 cells that fills every cell it may use with trap
//   doors and spike traps; the bomb dropper covers the same block;
// - the two arms at the top of the block's outer columns, each covering its half of the
//   block, so that the holes below them are the block's first and last columns;
// - the large spawner over another block, far enough from the boss for its vortices not to
//   reach the players' cells, placing trap doors, spike traps and vortices;
// - a cannon group of two beams;
// - an event that runs the exit when the boss's number is disabled, as the boss does when it
//   is defeated.
struct BossFightFloor {
    static constexpr uint32_t kBoss = 1;
    static constexpr uint32_t kBombDropper = 2;
    static constexpr uint32_t kSmallSpawner = 3;
    static constexpr uint32_t kLargeSpawner = 4;
    static constexpr uint32_t kArm0 = 5;
    static constexpr uint32_t kArm1 = 6;
    static constexpr uint32_t kCannon0 = 7;
    static constexpr uint32_t kCannon1 = 8;
    static constexpr uint32_t kCannonGroup = 20;
    static constexpr uint32_t kDefeatEvent = 40;

    // Seconds of the boss record.
    static constexpr float kIdle = 1.0f;
    static constexpr float kSpawnerPhase = 7.0f;
    static constexpr float kMinSpawn = 2.0f;
    static constexpr float kCannons = 4.0f;
    static constexpr float kLargeSpawnerPhase = 3.0f;
    static constexpr float kArms = 6.0f;

    // The cells of the boss; a unit on the seat or the rest cell is safe and keeps the first
    // scenario running.
    static std::set<GeometryLib::Point> BossCells();
    static inline const GeometryLib::Point kHit0{15, 15};
    static inline const GeometryLib::Point kHit1{16, 15};
    static inline const GeometryLib::Point kSeat{14, 14};
    static inline const GeometryLib::Point kRest{16, 14};

    static std::set<GeometryLib::Point> SmallSpawnerCells();
    static std::set<GeometryLib::Point> LargeSpawnerCells();
    // The cells of each arm's half of the small spawner's block.
    static std::set<GeometryLib::Point> ArmCells(uint32_t arm);
    static inline const GeometryLib::Point kArm0Position{4, 4};
    static inline const GeometryLib::Point kArm1Position{7, 4};
    // Cells on which a unit sets each spawner off; neither is a hole of an arm.
    static inline const GeometryLib::Point kSmallSetOff{5, 5};
    static inline const GeometryLib::Point kLargeSetOff{2, 18};
};

// The boss kinds of the four story boss floors, in story order.
uint32_t BossKind(uint8_t scenario);

// A boss floor whose boss runs up to `scenario` (conducting only the traps that scenario
// needs, though all are on the floor) with `health` as its health and its maximum.
MapBuilder BuildBossFightFloor(uint8_t scenario, uint8_t health);

} // namespace Zaro::Testing
