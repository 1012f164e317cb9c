#pragma once

namespace Scena {
class Action;
}

// The conveyor floor's pieces: their five frames forward and back at 1/15 s a frame, a cycle
// of 0.667 s, without end. New and not retained.
Scena::Action* CreateConveyorAnimation();
