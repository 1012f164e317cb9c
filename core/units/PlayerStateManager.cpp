/*
 * Sorts state numbers into deaths and exits and uses that to decide which overtake state a unit
 * keeps.
 */
#include "core/units/PlayerStateManager.h"

namespace Zaro {

bool PlayerStateManager::IsDeathState(PlayerState state) {
    const auto value = static_cast<uint32_t>(state);
    return (value >= 3 && value <= 8) || value == 22 || value == 23;
}

bool PlayerStateManager::IsExitState(PlayerState state) {
    const auto value = static_cast<uint32_t>(state);
    return value == 17 || value == 25 || value == 26;
}

void PlayerStateManager::SetOvertakeState(PlayerState state) {
    // After SpikeDeath, FallDeath is ignored but Exit is stored; a death that follows Exit is
    // ignored too.
    if (m_overtake == PlayerState::None || IsExitState(state)) {
        m_overtake = state;
    }
}

bool PlayerStateManager::Exists(PlayerState state) const {
    return m_states.count(state) != 0 || m_overtake == state;
}

void PlayerStateManager::SetStates(const std::vector<unsigned int>& states) {
    // The overtake state is not touched here.
    m_states.clear();
    for (const unsigned int value : states) {
        m_states.insert(static_cast<PlayerState>(value));
    }
}

} // namespace Zaro
