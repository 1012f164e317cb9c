/*
 * Filters the inputs of one state before the server steers a unit with them, keeping the accepted
 * ones in the order they were sent.
 */
#include "core/session/input/FiniteInputs.h"

#include "foundation/utilities/Logger.h"
#include "foundation/utilities/TextConversions.h"

#include <cmath>

namespace Zaro {

std::vector<InputData> FiniteInputs(const InputState& state) {
    std::vector<InputData> finite;
    finite.reserve(state.inputs.size());
    for (const InputData& input : state.inputs) {
        // Both coordinates are tested whatever the kind, so a step or dialog input with a
        // non-finite point is dropped too, although applying it would not use the point.
        if (std::isfinite(input.point.x) && std::isfinite(input.point.y)) {
            finite.push_back(input);
            continue;
        }
        Zavediduver::Logger().Log(
            Zavediduver::Logger::WARN,
            "refused input " + Zavediduver::ToString(static_cast<unsigned int>(input.kind)) +
                " of client " + Zavediduver::ToString(state.clientId) + " at input tick " +
                Zavediduver::ToString(state.inputTick) + ": its point is not finite");
    }
    return finite;
}

} // namespace Zaro
