/*
 * Keeps one set of ticks per client, which DiffInputStates compares against and ProcessInputStates
 * then replaces, so the diff has to come first.
 */
#include "core/session/input/InputAckTracker.h"

namespace Zaro {

std::vector<InputState> InputAckTracker::DiffInputStates(uint32_t clientId,
                                                         const std::vector<InputState>& states) {
    const std::set<uint32_t>& seen = m_ticks[clientId];
    std::vector<InputState> unseen;
    for (const InputState& state : states) {
        // Only the stored set is consulted: with 4 and 5 stored, states 4, 5, 6 yield 6, and a new
        // tick listed twice comes back twice.
        if (!seen.contains(state.inputTick)) {
            unseen.push_back(state);
        }
    }
    return unseen;
}

void InputAckTracker::ProcessInputStates(uint32_t clientId, const std::vector<InputState>& states) {
    std::set<uint32_t>& ticks = m_ticks[clientId];
    // Replacing instead of adding keeps the set no larger than the client's latest list.
    ticks.clear();
    for (const InputState& state : states) {
        ticks.insert(state.inputTick);
    }
}

bool InputAckTracker::HasInputTick(uint32_t clientId, uint32_t tick) {
    return m_ticks[clientId].contains(tick);
}

std::vector<uint32_t> InputAckTracker::GetAckedTicks(uint32_t clientId) {
    const std::set<uint32_t>& ticks = m_ticks[clientId];
    return {ticks.begin(), ticks.end()};
}

} // namespace Zaro
