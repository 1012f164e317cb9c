#pragma once

#include "testsupport/level/MapBuilder.h"

#include <string>
#include <vector>

namespace Zaro {

// A floor the game ships, under its path below the assets' "maps/" folder.
struct ShippedFloor {
    std::string path;
    MapBuilder (*build)();
};

// The floors of our own under the catalogue's paths, and "BlankRoom.map", which the story
// loads past its last floor. Each is a walled room of 64-unit tiles with sprites on
// every floor and wall cell and an exit pad that a scripted player can reach:
// - "p1/p1_Lobby.map" (story floor 0): every element family: trap doors, spikes, a vortex,
//   a red-green light, conveyors, a checkpoint, a lever and the door it opens, a coin, a
//   cake, a hat, a blocking prop, a greeting on a cell with its dialogue;
// - "p1/p1_BossSinglePhase.map" (story floor 24): the boss in its place, with its kill cells;
// - "arcade/ascendo_easy.map": two Ascendo levels of trap doors with a goal row;
// - "multi/simple_rg_race.map": a race course with its start, a race checkpoint, its finish
//   and red-green lights beside it;
// - "arcade/russian_dance.map": rows of trap doors opening and closing in turn beside the
//   dance floor's way through.
const std::vector<ShippedFloor>& ShippedFloors();

} // namespace Zaro
