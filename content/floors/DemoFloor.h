#pragma once

#include "content/floors/MapBuilder.h"

namespace Zaro {

// The demo floor the project ships as assets/maps/demo.map, which the main job plays: walls
// around a floor with one inner wall, its free rectangles, a kill trap, a
// checkpoint, a lever with the door it opens, a coin, the exit pad, an event on a cell, two
// dialogs, a z-order and two camera regions joined by transitions.
MapBuilder BuildDemoMap();

} // namespace Zaro
