#pragma once

#include "core/elements/states/BossState.h"
#include "core/elements/states/CollectableState.h"
#include "core/elements/states/ElevatorPadState.h"
#include "core/elements/states/FollowHitTrapState.h"
#include "core/elements/states/GenericIMEState.h"
#include "core/elements/states/SecondarySteerableUnitState.h"

#include <concepts>

namespace Zaro {

// The two numbers a presentation shows of an element state: its visual state (the hidden
// flag, 0 shown, 1 hidden) and its element state, the first byte its class adds after the
// hidden flag. The plain record's element state is its second byte, which stays 0.

inline unsigned int VisualStateOf(const InteractiveMapElementState& state) {
    return state.hidden;
}

template <typename E, E Default>
unsigned int ElementStateOf(const GenericIMEState<E, Default>& state) {
    return static_cast<unsigned int>(state.state);
}

// Only the plain record itself, so a state class without an overload of its own does not
// fall back to this one.
template <typename S>
requires std::same_as<S, InteractiveMapElementState>
unsigned int ElementStateOf(const S& state) {
    return state.visualState;
}

inline unsigned int ElementStateOf(const BossState& state) {
    return state.state;
}

inline unsigned int ElementStateOf(const ElevatorPadState& state) {
    return state.landed;
}

inline unsigned int ElementStateOf(const CollectableState& state) {
    return state.collectedState;
}

inline unsigned int ElementStateOf(const SecondarySteerableUnitState& state) {
    return state.genericState;
}

inline unsigned int ElementStateOf(const FollowHitTrapState& state) {
    return static_cast<unsigned int>(state.state);
}

} // namespace Zaro
