#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace Scena {
class Node;
}

// Where a play scene's pause menu rests (a little left of and below the visible centre), and
// where it waits below the screen before it slides up and after it slides away: far enough
// down for the whole scene's height to clear.
Scena::Vec2 PauseMenuRest();
Scena::Vec2 PauseMenuStart(const Scena::Node& scene);
// One of the monitor menu's pause titles, drawn at random.
const std::string& RandomPauseMenuTitle();
