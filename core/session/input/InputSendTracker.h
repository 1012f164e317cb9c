#pragma once

#include "core/session/records/InputState.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Zaro {

// The client's sent input states that the server has not acknowledged yet, by input tick.
// Every state request and input command carries all of them again, so an input whose
// command or acknowledgement was lost still arrives.
class InputSendTracker {
public:
    // A tick already held keeps its first state.
    void AddInputState(const InputState& state);
    bool HasInputForTick(uint32_t tick) const { return m_unacknowledged.contains(tick); }
    // A tick not held is ignored.
    void AckInputs(uint32_t tick) { m_unacknowledged.erase(tick); }
    void AckInputs(const std::vector<uint32_t>& ticks);
    // Ascending input tick, the order in which the server must apply them.
    std::vector<InputState> GetInputStates() const;

private:
    std::map<uint32_t, InputState> m_unacknowledged;
};

} // namespace Zaro
