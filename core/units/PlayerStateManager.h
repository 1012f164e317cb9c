#pragma once

#include "core/units/PlayerState.h"

#include <set>
#include <vector>

namespace Zaro {

// A unit's gameplay states: any number of ordinary states and at most one overtake state
// (a death or an exit) that takes the unit over.
class PlayerStateManager {
public:
    static bool IsDeathState(PlayerState state);
    static bool IsExitState(PlayerState state);

    bool IsOvertakeState() const { return m_overtake != PlayerState::None; }
    bool IsInDeathState() const { return IsDeathState(m_overtake); }
    bool IsExiting() const { return IsExitState(m_overtake); }
    PlayerState GetOvertakeState() const { return m_overtake; }

    // The first death wins; an exit replaces anything.
    void SetOvertakeState(PlayerState state);
    void ClearOvertakeState() { m_overtake = PlayerState::None; }

    void Add(PlayerState state) { m_states.insert(state); }
    void RemoveState(PlayerState state) { m_states.erase(state); }
    bool Exists(PlayerState state) const;
    const std::set<PlayerState>& GetStates() const { return m_states; }
    // Replaces the ordinary states with those of a received snapshot.
    void SetStates(const std::vector<unsigned int>& states);
    void ClearStates() { m_states.clear(); }

    bool ShouldDisableRotation() const { return m_states.count(PlayerState::RatTrapped) != 0; }

private:
    std::set<PlayerState> m_states;
    PlayerState m_overtake = PlayerState::None;
};

} // namespace Zaro
