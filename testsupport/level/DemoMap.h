#pragma once

#include "testsupport/level/MapBuilder.h"

#include <vector>

namespace Zaro {

// The small map the project ships under assets/maps/ so the map tool has something real to
// read: walls around a floor with one inner wall, its free rectangles, a kill trap, a
// checkpoint, a lever with the door it opens, a coin, the exit pad, an event on a cell, two
// dialogs, a z-order and two camera regions joined by transitions.
MapBuilder BuildDemoMap();

// Small builder maps that start a fuzzer off on every section and on the ways a file can end.
std::vector<BuiltMap> BuildSeedMaps();

} // namespace Zaro
