/*
 * Holds the sent states in a map keyed by input tick, so an acknowledgement is an erase and a
 * resend is a walk in tick order.
 */
#include "core/session/input/InputSendTracker.h"

namespace Zaro {

void InputSendTracker::AddInputState(const InputState& state) {
    m_unacknowledged.emplace(state.inputTick, state);
}

void InputSendTracker::AckInputs(const std::vector<uint32_t>& ticks) {
    for (const uint32_t tick : ticks) {
        AckInputs(tick);
    }
}

std::vector<InputState> InputSendTracker::GetInputStates() const {
    std::vector<InputState> states;
    states.reserve(m_unacknowledged.size());
    for (const auto& [tick, state] : m_unacknowledged) {
        // Copies, so later acknowledgements do not change a list already taken.
        states.push_back(state);
    }
    return states;
}

} // namespace Zaro
