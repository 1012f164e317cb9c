#pragma once

#include "content/floors/MapBuilder.h"

namespace Zaro {

// The first floors we shipped, each a walled room of 64-unit tiles with sprites on every
// floor and wall cell and an exit pad that a scripted player can reach.

// Story floor 0, "p1/p1_Lobby.map": every element family: trap doors, spikes, a vortex, a
// red-green light, conveyors, a checkpoint, a lever and the door it opens, a coin, a cake, a
// hat, a blocking prop, a greeting on a cell with its dialogue.
MapBuilder BuildLobby();
// Story floor 1, "p1/p1_EmptyRoomWithWalls_Keyboard.map".
MapBuilder BuildRoomWithWalls();
// "arcade/ascendo_easy.map": two Ascendo levels of trap doors with a goal row.
MapBuilder BuildAscendo();
// "multi/simple_rg_race.map": a race course with its start, a race checkpoint, its finish and
// red-green lights beside it.
MapBuilder BuildRace();
// "arcade/russian_dance.map": rows of trap doors opening and closing in turn beside the dance
// floor's way through.
MapBuilder BuildDance();
// "BlankRoom.map", which the story loads past its last floor.
MapBuilder BuildBlankRoom();

} // namespace Zaro
