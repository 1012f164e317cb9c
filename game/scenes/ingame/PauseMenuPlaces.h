#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace Scena {
class Node;
}
class ZUIMonitorMenu;

// Where a play scene's pause menu rests (a little left of and below the visible centre), and
// where it waits below the screen before it slides up and after it slides away: far enough
// down for the whole scene's height to clear.
Scena::Vec2 PauseMenuRest();
Scena::Vec2 PauseMenuStart(const Scena::Node& scene);
// One of the monitor menu's pause titles, drawn at random.
const std::string& RandomPauseMenuTitle();
// A new monitor pause menu added to the play scene at the z-order, scaled, saying "PAUSED"
// under a random title, with the settings icon in the middle and the resume icon at the upper
// left, sliding up from below the screen to its resting place. Null when it cannot be made.
ZUIMonitorMenu* ShowMonitorPauseMenu(Scena::Node& scene, int zOrder);
