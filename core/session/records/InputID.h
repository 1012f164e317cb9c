#pragma once

#include <cstdint>

namespace Zaro {

// The kind of one input, one byte on the wire. A byte outside the list is carried and
// acknowledged like the others; the server moves nothing for it.
enum class InputID : uint8_t {
    MoveTo = 1,     // tap to move: the point is the target in map coordinates
    StopDialog = 2, // the dialogue ended: stop the playing one
    StepUp = 4,
    CancelStepUp = 5,
    StepDown = 6,
    CancelStepDown = 7,
    StepRight = 8,
    CancelStepRight = 9,
    StepLeft = 10,
    CancelStepLeft = 11,
    // Pages the dialogue on the client, which sends StopDialog once it ends; the server
    // takes it as StopDialog.
    ContinueDialog = 12,
    Joystick = 13, // the point is the stick vector
};

} // namespace Zaro
