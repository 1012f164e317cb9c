#pragma once

#include "content/floors/FloorPlan.h"
#include "content/floors/MapBuilder.h"
#include "foundation/geometry/FPoint.h"

#include <string>
#include <vector>

namespace Zaro {

// The floors of the arcade climbs and of the custom online games.

// The corners a player walks to, one after the other, on straight lines that touch no hazard.
using WalkLine = std::vector<Spot>;

// "arcade/ascendo_full.map": one screen, a hundred levels of trap-door rows between the start
// rows and the goal row, the later ones narrower and longer to climb. The easy climb is its
// first two levels; intermediate and hard are its middle and last thirds.
MapBuilder BuildAscendoFull();
MapBuilder BuildAscendoIntermediate();
MapBuilder BuildAscendoHard();
// The endless climbs repeat the level set of the climb they are named after without end.
MapBuilder BuildAscendoEasyEndless();
MapBuilder BuildAscendoIntermediateEndless();
MapBuilder BuildAscendoHardEndless();
MapBuilder BuildAscendoFullEndless();
// "multi/seven_long_race.map": one long room, the start at its left end, the finish at its
// right, seven challenges between them, each behind a race checkpoint.
MapBuilder BuildSevenLongRace();
// "multi/vintage_0.map": an early co-op floor of three rooms: trap-door rows, a bridge over
// holes and a spiked hall.
MapBuilder BuildVintage();

// The way through a floor of this file by its registry path: for a climb, one line per level
// from the reset cell to the goal row, in level order; for the other floors one line from the
// spawn to the exit pad. Null for any other path.
const std::vector<WalkLine>* FindWalkLines(const std::string& path);

// An endless climb has no end to reach: its route passes this many levels instead.
inline constexpr uint32_t kEndlessClimbLevels = 30;
bool IsEndlessClimb(const std::string& path);

} // namespace Zaro
