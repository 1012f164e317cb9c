#pragma once

#include "core/session/records/InputData.h"
#include "core/session/records/InputState.h"

#include <vector>

namespace Zaro {

// The inputs of a client's state that the server may apply: a point a peer sent as infinity
// or not-a-number would poison the unit's position and every distance computed from it, so
// such an input is refused with a WARN. The state's tick is acknowledged all the same, so
// the client stops resending it.
std::vector<InputData> FiniteInputs(const InputState& state);

} // namespace Zaro
